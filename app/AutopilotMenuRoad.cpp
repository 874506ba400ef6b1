// The menu road: a player past the tutorial whose XP has crossed a level walks the menus' popups and panels.
#include <memory>
#include <string>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"

using namespace autopilot;

namespace {

const std::string kViewport = "Canvas/Viewport/";
const std::string kLevelUp = kViewport + "LevelUpPopUp(Clone)/";
const std::string kNavigation = kViewport + "GlobalNavigationPopup(Clone)/";
const std::string kShop = kViewport + "SmartIAPPopup(Clone)/";
const std::string kVideoSlot = kShop + "Scroll/Content/VIDEO";
const std::string kLeaderboard = kMap + "UGUIPVPScreenPanel/GlobalLeaderboard";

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
    m_road.push_back({leg + "menu", "scene 'MainUI'", [this] { return SceneLoaded("MainUI"); }, {}, 30});
    // The home screen finds the XP past the stored level and opens the level-up popup; what opens over it
    // first is closed.
    m_road.push_back({leg + "level-up popup", "popup LevelUpPopUp", [] { return Top("LevelUpPopUp"); },
                      [] { CloseTopPopup(); }, 30});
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
    AddNavigationPopupStep(leg, "Profile", "PlayerProfilePopUp");
    AddNavigationPopupStep(leg, "News", "NewsFeedPopup");

    // The premium shop's free video: the header's shop button, the video slot once the rewarder offers it.
    m_road.push_back({leg + "premium shop", "popup SmartIAPPopup", [] { return Top("SmartIAPPopup"); },
                      [] { Press("Canvas/Header/Shop"); }, 10});
    auto premium = std::make_shared<int>(0);
    m_road.push_back({leg + "free video offered",
                      "the shop's video slot shown",
                      [premium] {
                          if (!Shown(kVideoSlot)) return false;
                          *premium = Premium();
                          return true;
                      },
                      {},
                      20});
    m_road.push_back({leg + "free video watched", "premium currency risen",
                      [this, premium] {
                          if (Premium() <= *premium) return false;
                          Report("premium rose by " + std::to_string(Premium() - *premium));
                          return true;
                      },
                      [] {
                          if (Shown(kVideoSlot + "/Buy")) Press(kVideoSlot + "/Buy");
                      },
                      30});
    m_road.push_back({leg + "premium shop closed", "no popup", [] { return TopPopup().empty(); },
                      [] { Press(kShop + "CloseButton"); }, 10});

    // The briefing's aircraft model, then the game-wide leaderboard from the PvP screen.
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
    m_road.push_back({leg + "pvp menu", "screen UGUIPVPScreenPanel",
                      [] { return Shown(kMap + "UGUIPVPScreenPanel"); },
                      [] {
                          if (!TopPopup().empty())
                              CloseTopPopup();
                          else
                              Press(kMap + "TierList/PvpButton");
                      },
                      30});
    m_road.push_back({leg + "leaderboard", "the leaderboard panel shown", [] { return Shown(kLeaderboard); },
                      [] { Press(kMap + "UGUIPVPScreenPanel/Leaderboard"); }, 10});
    m_road.push_back({leg + "leaderboard closed", "the leaderboard panel hidden",
                      [] { return !Shown(kLeaderboard); }, [] { Press(kLeaderboard + "/Close"); }, 10});
    AddSettleStep(leg);
}
