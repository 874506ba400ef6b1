// The menu road: from wherever the saved game stands, the level-up claimed when one is owed, the menus'
// popups, the shop's free videos up to the day's limit, the briefing, the sale at a won trial's briefing and
// the leaderboard.
#include <memory>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "campaign/MissionIconsController.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/MissionData.h"
#include "store/CurrencyContainer.h"

using namespace autopilot;

namespace {

const std::string kViewport = "Canvas/Viewport/";
const std::string kLevelUp = kViewport + "LevelUpPopUp(Clone)/";
const std::string kNavigation = kViewport + "GlobalNavigationPopup(Clone)/";
const std::string kShop = kViewport + "SmartIAPPopup(Clone)/";
const std::string kVideoSlot = kShop + "Scroll/Content/VIDEO";
const std::string kLeaderboard = kMap + "UGUIPVPScreenPanel/GlobalLeaderboard";
const std::string kZoomOut = kMap + "Map/ZoomOut";

std::shared_ptr<CurrencyHolder> Wallet() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
}

int Premium() {
    auto wallet = Wallet();
    return wallet ? wallet->PremiumCurrecny() : 0;
}

int Grind() {
    auto wallet = Wallet();
    return wallet ? wallet->GrindCurrency() : 0;
}

int Balance(eCurrencyType type) {
    auto wallet = Wallet();
    return wallet ? CurrencyByType::Balance(*wallet, type) : 0;
}

std::string TextAt(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

bool Top(const std::string& popup) {
    return Autopilot::TopPopup().rfind(popup, 0) == 0;
}

/// Closes the top popup: the tier's intro, which the back key leaves open, by a tap.
void CloseTopPopup() {
    const std::string popup = Autopilot::TopPopup();
    if (popup.rfind("TierUnlockedPopUp", 0) == 0)
        Autopilot::Press(kViewport + popup + "/TapToClose");
    else if (!popup.empty())
        Autopilot::Back();
}

/// The map's try-before-buy icons, in the map's order.
std::vector<std::string> TrialIcons() {
    std::vector<std::string> out;
    auto* icons = engine::GameObject::Find(kIcons);
    if (!icons || !icons->activeInHierarchy()) return out;
    for (auto* child : icons->transform()->children()) {
        auto* c = child->gameObject()->GetComponent<MissionIconsController>();
        if (child->gameObject()->activeInHierarchy() && c && c->m_missionInfo &&
            c->m_missionInfo->m_missionCategory == eMissionCategory::Try_Before_Buy)
            out.push_back(child->gameObject()->name());
    }
    return out;
}

/// The model the briefing placed beside its aircraft panel, empty when none.
std::string BriefingModel() {
    auto* panel = engine::GameObject::Find(kBrief + "Aircraft");
    if (!panel || !panel->activeInHierarchy()) return {};
    auto* t = panel->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && child->name().rfind("Gunship_", 0) == 0) return child->name();
    }
    return {};
}

}  // namespace

void Autopilot::AddNavigationPopupStep(const std::string& leg, const std::string& button,
                                       const std::string& popup) {
    m_road.push_back({leg + popup, "popup " + popup, [popup] { return Top(popup); },
                      [button] {
                          if (Top("GlobalNavigationPopup"))
                              Press(kNavigation + button);
                          else if (TopPopup().empty())
                              Press("Canvas/Header/Navigation");
                          else
                              CloseTopPopup();
                      },
                      10});
    m_road.push_back({leg + popup + " closed", "no popup", [] { return TopPopup().empty(); },
                      [popup] {
                          // The popup opened over the navigation popup, which is closed after it.
                          if (Top(popup))
                              Press(kViewport + popup + "(Clone)/Close");
                          else
                              CloseTopPopup();
                      },
                      10});
}

void Autopilot::AddMenuRoadSteps() {
    const std::string leg = "menu: ";
    // Wherever the road left the player (the tutorial's last mission ends on the map), the menus start
    // from the home screen.
    m_road.push_back({leg + "home screen", "screen UGUIHomeScreenPanel, or the level-up popup over it",
                      [] { return Screen() == "UGUIHomeScreenPanel" || Top("LevelUpPopUp"); },
                      [] {
                          if (Top("GlobalNavigationPopup"))
                              Press(kNavigation + "Home");
                          else if (!TopPopup().empty())
                              CloseTopPopup();
                          else if (!Screen().empty())
                              Press("Canvas/Header/Navigation");
                      },
                      60});
    // The home screen opens the level-up popup when the XP has passed the stored level; a level already
    // claimed (after a campaign road) owes none, and the road goes on without it.
    auto quiet = std::make_shared<double>(-1.0);
    m_road.push_back({leg + "level-up popup", "the level-up popup, or 3 s on the home screen without one",
                      [this, leg, quiet] {
                          if (Top("LevelUpPopUp")) {
                              m_fork = [this, leg] {
                                  AddLevelUpClaimSteps(leg);
                                  AddMenuWalkSteps(leg);
                              };
                              return true;
                          }
                          const double now = engine::Time::unscaledTime();
                          if (Screen() != "UGUIHomeScreenPanel" || !TopPopup().empty()) {
                              *quiet = -1.0;
                              return false;
                          }
                          if (*quiet < 0) *quiet = now;
                          if (now - *quiet < 3.0) return false;
                          Report("no level-up owed: the level is claimed already");
                          m_fork = [this, leg] { AddMenuWalkSteps(leg); };
                          return true;
                      },
                      [] {
                          if (!TopPopup().empty()) CloseTopPopup();
                      },
                      30});
}

void Autopilot::AddLevelUpClaimSteps(const std::string& leg) {
    auto before = std::make_shared<int>(0);
    m_road.push_back({leg + "level-up reward",
                      "the level's reward shown",
                      [before] {
                          if (!Shown(kLevelUp + "RewardInfo/Claim")) return false;
                          *before = Grind() + Premium();
                          return true;
                      },
                      {},
                      10});
    m_road.push_back({leg + "level-up claimed", "the popup closed and the wallet risen",
                      [this, before] {
                          if (Top("LevelUpPopUp") || Grind() + Premium() <= *before) return false;
                          Report("the wallet rose by " + std::to_string(Grind() + Premium() - *before));
                          return true;
                      },
                      [] { Press(kLevelUp + "RewardInfo/Claim"); }, 10});
}

void Autopilot::AddMenuWalkSteps(const std::string& leg) {
    AddNavigationPopupStep(leg, "Profile", "PlayerProfilePopUp");
    AddNavigationPopupStep(leg, "News", "NewsFeedPopup");
    // The premium shop's free videos: watched while the shop offers one, then the one past the day's
    // limit refused, in this shop and in the shop opened again.
    m_road.push_back({leg + "premium shop", "popup SmartIAPPopup", [] { return Top("SmartIAPPopup"); },
                      [] { Press("Canvas/Header/Shop"); }, 10});
    AddFreeVideoStep(leg, 1);
}

void Autopilot::AddFreeVideoStep(const std::string& leg, int video) {
    constexpr int kDailyVideos = 3;  // the shipped reward document's limit
    auto premium = std::make_shared<int>(-1);
    auto quiet = std::make_shared<double>(-1.0);
    const std::string name = leg + "free video " + std::to_string(video);
    m_road.push_back({name,
                      video <= kDailyVideos ? "premium risen by a watched video, or no video offered"
                                            : "no video offered past the day's limit, premium unchanged",
                      [this, leg, video, premium, quiet] {
                          if (*premium < 0) *premium = Premium();
                          if (Premium() > *premium) {
                              // A video past the limit that pays is a fault: the step is never reached.
                              if (video > kDailyVideos) return false;
                              Report("free video " + std::to_string(video) + ": premium rose by " +
                                     std::to_string(Premium() - *premium));
                              m_fork = [this, leg, video] { AddFreeVideoStep(leg, video + 1); };
                              return true;
                          }
                          const double now = engine::Time::unscaledTime();
                          if (!Top("SmartIAPPopup") || Shown(kVideoSlot)) {
                              *quiet = -1.0;
                              return false;
                          }
                          if (*quiet < 0) *quiet = now;
                          if (now - *quiet < 3.0) return false;
                          Report("free video " + std::to_string(video) +
                                 " refused: the shop offers none, premium stays " +
                                 std::to_string(Premium()));
                          m_fork = [this, leg, video] { AddFreeVideoRefusedAgainSteps(leg, video); };
                          return true;
                      },
                      [] {
                          if (Top("FreeRewardOkPopup"))
                              Press(kViewport + "FreeRewardOkPopup(Clone)/OkButton");
                          else if (Shown(kVideoSlot + "/Buy"))
                              Press(kVideoSlot + "/Buy");
                      },
                      30});
}

void Autopilot::AddFreeVideoRefusedAgainSteps(const std::string& leg, int video) {
    m_road.push_back({leg + "premium shop closed", "no popup", [] { return TopPopup().empty(); },
                      [] {
                          if (Top("SmartIAPPopup"))
                              Press(kShop + "CloseButton");
                          else
                              CloseTopPopup();
                      },
                      10});
    m_road.push_back({leg + "premium shop again", "popup SmartIAPPopup", [] { return Top("SmartIAPPopup"); },
                      [] { Press("Canvas/Header/Shop"); }, 10});
    auto premium = std::make_shared<int>(-1);
    auto since = std::make_shared<double>(-1.0);
    m_road.push_back({leg + "free video refused again",
                      "3 s of the shop opened again without a video, premium unchanged",
                      [this, video, premium, since] {
                          const double now = engine::Time::unscaledTime();
                          if (*premium < 0) {
                              *premium = Premium();
                              *since = now;
                          }
                          if (Shown(kVideoSlot) || Premium() != *premium) return false;
                          if (now - *since < 3.0) return false;
                          Report("free video " + std::to_string(video) +
                                 " still refused in the shop opened again, premium stays " +
                                 std::to_string(Premium()));
                          return true;
                      },
                      {},
                      10});
    m_road.push_back({leg + "premium shop closed again", "no popup", [] { return TopPopup().empty(); },
                      [] {
                          if (Top("SmartIAPPopup"))
                              Press(kShop + "CloseButton");
                          else
                              CloseTopPopup();
                      },
                      10});
    AddMenuBriefingAndBoardSteps();
}

void Autopilot::AddMenuBriefingAndBoardSteps() {
    const std::string leg = "menu: ";
    // The briefing's aircraft model.
    AddCampaignMapStep(leg);
    m_road.push_back({leg + "focused mission", "a selected mission icon and no popup",
                      [this] {
                          m_missionKey = TopPopup().empty() ? FocusedMissionIcon() : std::string();
                          return !m_missionKey.empty();
                      },
                      [] { CloseTopPopup(); }, 30});
    m_road.push_back({leg + "briefing model", "the briefing shows an aircraft model",
                      [this] {
                          const std::string model = BriefingModel();
                          if (model.empty()) return false;
                          Report("the briefing shows " + model);
                          return true;
                      },
                      [this] {
                          if (!Shown(kBrief)) Press(kIcons + "/" + m_missionKey);
                      },
                      10});
    AddMenuTrialSteps(leg);
}

void Autopilot::AddMenuTrialSteps(const std::string& leg) {
    // The map zoomed out, its icons settled. A new player's first tier shows its trials from level 4 on.
    auto settled = std::make_shared<double>(-1.0);
    m_road.push_back({leg + "trials on the map", "the map's trials listed, or 3 s of the map without one",
                      [this, leg, settled] {
                          const double now = engine::Time::unscaledTime();
                          if (Screen() != "UGUIMapScreen" || !TopPopup().empty() || Shown(kZoomOut)) {
                              *settled = -1.0;
                              return false;
                          }
                          if (*settled < 0) *settled = now;
                          if (now - *settled < 3.0) return false;
                          const auto icons = TrialIcons();
                          std::string names;
                          for (const auto& icon : icons) names += (names.empty() ? "" : ", ") + icon;
                          Report(icons.empty() ? "no trial on the map: nothing to buy at a briefing"
                                               : "trials on the map: " + names);
                          m_fork = [this, leg, icons] {
                              if (icons.empty())
                                  AddMenuBoardSteps();
                              else
                                  AddMenuTrialBriefingSteps(leg, icons, 0);
                          };
                          return true;
                      },
                      [] {
                          if (Shown(kZoomOut))
                              Press(kZoomOut);
                          else if (!TopPopup().empty())
                              CloseTopPopup();
                      },
                      30});
}

void Autopilot::AddMenuTrialBriefingSteps(const std::string& leg, const std::vector<std::string>& icons,
                                          std::size_t i) {
    const std::string icon = icons[i];
    m_road.push_back(
        {leg + "trial briefing " + icon, "the trial's briefing: a price to pay, or nothing sold",
         [this, leg, icons, i, icon] {
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             if (!mission || mission->m_key != icon || !Shown(kBrief + "Trial")) return false;
             // A trial sells what it lent once it is won and the player still lacks it.
             for (const std::string sold : {"Trial/Weapon/", "Trial/Consumable/"})
                 if (Shown(kBrief + sold + "NotOwned/Buy")) {
                     m_fork = [this, leg, panel = kBrief + sold] { AddMenuTrialPurchaseSteps(leg, panel); };
                     return true;
                 }
             Report(icon + " sells nothing: " +
                    std::string(Shown(kBrief + "Trial/Aircraft") ? "the lent aircraft is sold in the store"
                                                                 : "not won yet, or what it lent is owned") +
                    (Shown(kBrief + "Launch") ? "; the launch is offered" : ""));
             m_fork = [this, leg, icons, i] {
                 if (i + 1 < icons.size()) {
                     AddMenuTrialBriefingSteps(leg, icons, i + 1);
                 } else {
                     Report("no trial's briefing sells anything");
                     AddMenuBoardSteps();
                 }
             };
             return true;
         },
         [icon] {
             // Zoomed in on another mission, the map hides the other icons.
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             const bool onShow = mission && mission->m_key == icon && Shown(kBrief);
             if (Shown(kZoomOut) && !onShow)
                 Press(kZoomOut);
             else if (!onShow)
                 Press(kIcons + "/" + icon);
         },
         10});
}

void Autopilot::AddMenuTrialPurchaseSteps(const std::string& leg, const std::string& panel) {
    auto price = std::make_shared<CurrencyItem>();
    auto before = std::make_shared<int>(-1);
    m_road.push_back(
        {leg + "trial bought",
         "the price charged, the item owned and the launch offered; or a short wallet refused and unchanged",
         [this, panel, price, before] {
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             const std::string weapon = mission ? mission->m_weaponsToTry : std::string();
             if (*before < 0) {
                 auto* buy = engine::GameObject::Find(panel + "NotOwned/Buy");
                 auto* widget = buy ? buy->GetComponent<CurrencyContainer>() : nullptr;
                 if (!widget) return false;
                 *price = widget->GetCurrencyItem();
                 *before = Balance(price->type);
                 Report("the briefing sells " +
                        (weapon.empty() ? std::string("the consumable pack") : weapon) + " for " +
                        std::to_string(price->value) + " " + CurrencyName(price->type) +
                        "; the wallet holds " + std::to_string(*before));
                 return false;
             }
             if (price->value > *before) {
                 if (TopPopup().empty() || Balance(price->type) != *before) return false;
                 Report("the purchase is refused: " + TopPopup() + " opens, the wallet stays " +
                        std::to_string(Balance(price->type)));
                 return true;
             }
             // A weapon sold is owned after the sale; a pack shows in the owned panel.
             const bool owned =
                 weapon.empty() || (gm->m_playerProfile && gm->m_playerProfile->IsWeaponBought(weapon));
             if (Balance(price->type) != *before - price->value || !owned || !Shown(panel + "Owned") ||
                 !Shown(kBrief + "Launch"))
                 return false;
             Report("bought " + (weapon.empty() ? std::string("the consumable pack") : weapon) +
                    " from the briefing for " + std::to_string(price->value) + " " +
                    CurrencyName(price->type) + ": " + std::to_string(*before) + " -> " +
                    std::to_string(Balance(price->type)) + "; the launch is offered");
             return true;
         },
         [panel, before] {
             if (*before >= 0 && TopPopup().empty() && Shown(panel + "NotOwned/Buy"))
                 Press(panel + "NotOwned/Buy");
         },
         10});
    m_road.push_back({leg + "trial left", "the briefing without a popup", [] { return TopPopup().empty(); },
                      [] { CloseTopPopup(); }, 10});
    AddMenuBoardSteps();
}

void Autopilot::AddMenuBoardSteps() {
    const std::string leg = "menu: ";
    // The game-wide leaderboard from the PvP menu, which a player below PvP's level reaches by campaign
    // wins first, signed in. Without a backend there is no board to read.
    if (GlobalManager::backendAddress.empty()) {
        m_road.push_back({leg + "no backend",
                          "the leaderboard left out",
                          [this] {
                              Report("no backend named: no leaderboard to read");
                              return true;
                          },
                          {},
                          10});
        return AddSettleStep(leg);
    }
    AddStepsToPvP([this, leg] {
        AddPvPMenuSteps(leg);
        m_road.push_back({leg + "leaderboard", "the leaderboard panel shown",
                          [] { return Shown(kLeaderboard); },
                          [] { Press(kMap + "UGUIPVPScreenPanel/Leaderboard"); }, 10});
        m_road.push_back({leg + "leaderboard rows",
                          "a row and the player's rank and score read",
                          [this] { return ReadLeaderboard(); },
                          {},
                          30});
        m_road.push_back({leg + "leaderboard closed", "the leaderboard panel hidden",
                          [] { return !Shown(kLeaderboard); }, [] { Press(kLeaderboard + "/Close"); }, 10});
        AddSettleStep(leg);
    });
}

bool Autopilot::ReadLeaderboard() const {
    // The board's answer has come once the loading marker is gone; a player not on the board yet (no PvP
    // points) has no rank there.
    auto* rows = engine::GameObject::Find(kLeaderboard + "/Rows");
    if (!rows || Shown(kLeaderboard + "/Loading")) return false;
    for (auto* row : rows->transform()->children()) {
        const std::string at = kLeaderboard + "/Rows/" + row->gameObject()->name() + "/";
        Report("leaderboard row: " + TextAt(at + "Rank") + ", " + TextAt(at + "Name") + ", " +
               TextAt(at + "Score"));
    }
    const std::string rank = TextAt(kLeaderboard + "/UserRank");
    if (rank.empty() || rank == "--")
        Report("leaderboard: " + TextAt(kLeaderboard + "/UserName") + " is not on the board yet");
    else
        Report("leaderboard: " + TextAt(kLeaderboard + "/UserName") + " ranks " + rank + " with " +
               TextAt(kLeaderboard + "/UserScore"));
    return true;
}
