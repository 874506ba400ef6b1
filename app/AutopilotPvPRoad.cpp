#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "TutorialStateNames.h"
#include "combat/special/CarrierShip.h"
#include "combat/special/CarrierShipBridge.h"
#include "combat/units/HealthScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "pvp/DeckPlayerVehicles.h"
#include "pvp/PVPLevelController.h"

using namespace autopilot;

namespace {
const std::string kPvPMenu = kMap + "UGUIPVPScreenPanel/";
const std::string kFindMatch = kMap + "UGUIFindMatchScreen(New)/";

std::string TextAt(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

bool SignedIn() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    return layer && layer->IsUserLoggedIn();
}
}  // namespace

void Autopilot::AddPvPMenuSteps(const std::string& leg, const std::function<void()>& atHome) {
    // The sign-in may load the profile from the cloud and the menu again: the road waits for it. After
    // the missions that opened PvP the navigation leaves the map for the home screen.
    m_road.push_back({leg + "signed in", "signed in, on the home screen, no popup",
                      [] { return SignedIn() && Screen() == "UGUIHomeScreenPanel" && TopPopup().empty(); },
                      [this] {
                          const std::string popup = TopPopup();
                          if (popup.rfind("GlobalNavigationPopup", 0) == 0)
                              Press("Canvas/Viewport/" + popup + "/Home");
                          else if (popup.rfind("LevelUpPopUp", 0) == 0)
                              ClaimLevelUp(popup);
                          else if (!popup.empty())
                              Back();
                          else if (SignedIn() && Screen() == "UGUIMapScreen")
                              Press("Canvas/Header/Navigation");
                      },
                      30});
    if (atHome) atHome();
    AddCampaignMapStep(leg);
    // A guest's first press asks for a user name; the account then greets the player and offers a social
    // sign-in, which the road declines.
    m_road.push_back({leg + "pvp menu", "screen UGUIPVPScreenPanel",
                      [] { return Shown(kMap + "UGUIPVPScreenPanel") && TopPopup().empty(); },
                      [this] {
                          const std::string popup = TopPopup();
                          const std::string at = "Canvas/Viewport/" + popup + "/";
                          if (popup.rfind("TierUnlockedPopUp", 0) == 0)
                              Press(at + "TapToClose");
                          else if (popup.rfind("LoginPopup", 0) == 0)
                              ChooseUserName(at);
                          else if (popup.rfind("OkPopup", 0) == 0)
                              Press(at + "OkButton");
                          else if (popup.rfind("SocialLoginNotificationPopup", 0) == 0)
                              Press(at + "CloseButton");
                          else if (!popup.empty())
                              Back();
                          else if (!Shown(kMap + "UGUIPVPScreenPanel"))
                              Press(kMap + "TierList/PvpButton");
                      },
                      60});
}

void Autopilot::ChooseUserName(const std::string& popup) {
    // The name is the data folder's, as far as a user name may hold it; a taken one gets a number.
    if (Shown(popup + "Loading")) return;
    if (!m_nameTyped.empty() && !Shown(popup + "Error")) return;
    if (!m_nameTyped.empty()) Report("the user name " + m_nameTyped + " is refused");
    std::string name;
    for (char c : std::filesystem::path(engine::Application::persistentDataPath()).filename().string())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
    if (name.size() < 3) name = "pilot" + name;
    const std::string suffix = m_namesTried == 0 ? "" : std::to_string(m_namesTried + 1);
    name = name.substr(0, 16 - suffix.size()) + suffix;
    ++m_namesTried;
    m_nameTyped = name;
    std::printf("autopilot: type '%s' into %sNameField\n", name.c_str(), popup.c_str());
    engine::UIDriver::Type(popup + "NameField", std::string(32, '\b') + name);
    Press(popup + "CreateButton");
}

void Autopilot::AddPvPAttackSteps() {
    const std::string leg = "attack: ";
    // A search is paid in intel: the home screen's generator pays it out first.
    AddPvPMenuSteps(leg, [this, leg] {
        m_road.push_back({leg + "intel collected", "intel in the wallet",
                          [] {
                              auto* gm = GlobalManager::Get();
                              auto wallet =
                                  gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
                              return wallet && wallet->m_intelCurrency > 0;
                          },
                          [] { Press("Canvas/UGUIHomeScreenPanel/Intel/Collect"); }, 10});
    });
    m_road.push_back({leg + "search", "screen UGUIFindMatchScreen(New)",
                      [] { return Shown(kMap + "UGUIFindMatchScreen(New)"); },
                      [] { Press(kPvPMenu + "FindMatch"); }, 10});
    // The lobby's answer, then the candidate's stored base and the match session.
    // A lobby with nobody to attack ends the road on the not-found view.
    m_road.push_back({leg + "opponent found",
                      "the find-match screen's found or not-found view",
                      [this] {
                          if (!Shown(kFindMatch + "NotFound")) return Shown(kFindMatch + "Found");
                          Report("nobody to attack");
                          m_fork = [this] { m_road.resize(m_step); };
                          return true;
                      },
                      {},
                      90});
    m_road.push_back({leg + "pvp loadout", "screen UIGUIPVPConusmable",
                      [] { return Shown("Canvas/UIGUIPVPConusmable"); },
                      [] { Press(kFindMatch + "Found/Attack"); }, 10});
    AddTakeOffSteps(
        leg, [] { Press("Canvas/UIGUIPVPConusmable/Attack"); }, "the PvP mission in progress in its level");
    // The shield's fall wins nothing yet: the carrier sails off, and the match goes on at low altitude
    // until its bridges and deck aircraft are down. A PvP level keeps its own referee: the match is over once
    // its controller has ended it.
    m_road.push_back({leg + "shield down", "the shield's ships sunk, the match going on",
                      [this] {
                          if (!PvPShieldDown()) return false;
                          if (!PVPLevelController::missionInProgress) {
                              Report("the match ended as the shield fell");
                              m_failed = true;
                              return false;
                          }
                          Report("the shield is down; the carrier sails off");
                          return true;
                      },
                      [this] { Fight(); }, 180});
    AddPvPSwitchStep(leg);
    m_road.push_back({leg + "carrier hit", "a bridge and a deck aircraft destroyed",
                      [this] {
                          const auto [bridges, decks] = PvPDefencesDown();
                          if (bridges < 1 || decks < 1) return false;
                          Report("the carrier hit: " + std::to_string(bridges) + " of its bridges and " +
                                 std::to_string(decks) + " of its deck aircraft destroyed");
                          return true;
                      },
                      [this] { Fight(); }, 240});
    m_road.push_back({leg + "victory", "the PvP match over and won",
                      [] {
                          auto* gm = GlobalManager::Get();
                          return gm && gm->m_IsPVP && !PVPLevelController::missionInProgress &&
                                 gm->m_isPVEMissionWon;
                      },
                      [this] { Fight(); }, 240});
    m_road.push_back({leg + "result screen", "screen UGUIResultScreenPanel in MainUI",
                      [] { return Screen() == "UGUIResultScreenPanel"; }, [this] { LiftFingers(); }, 60});
    // The result view's next opens the reward screen; its continue shows once the reveal has counted the
    // reward (about 2 s after a win).
    m_road.push_back({leg + "back on the map", "screen UGUIMapScreen",
                      [] { return Screen() == "UGUIMapScreen"; },
                      [] { PressThroughResult(kRewardScreen + "PVP/Buttons/Continue"); }, 20});
    AddSettleStep(leg);
}

bool Autopilot::PvPShieldDown() {
    if (AnyAlive("ShieldShip")) return false;
    auto* carrier = engine::FindObjectOfType<CarrierShip>();
    return carrier && carrier->m_StartMoving;
}

std::pair<int, int> Autopilot::PvPDefencesDown() {
    auto down = [](const auto& parts) {
        int n = 0;
        for (auto* part : parts)
            if (auto* health = part->template GetComponent<HealthScript>(); health && health->m_Dead) ++n;
        return n;
    };
    return {down(engine::FindObjectsOfType<CarrierShipBridge>(true)),
            down(engine::FindObjectsOfType<DeckPlayerVehicles>(true))};
}

void Autopilot::AddPvPSwitchStep(const std::string& leg) {
    // The shield's fall forces the aircraft down: its switching clip plays, and from the switch on the
    // defender's deck vehicles can be hurt.
    m_road.push_back(
        {leg + "switch to the low aircraft", "the low aircraft flown, the deck vehicles open to fire",
         [this] {
             auto* gm = GlobalManager::Get();
             if (!gm || gm->GetLastUsedVehicleType() != eVehicleType::LOWALITITUDE) return false;
             const auto decks = engine::FindObjectsOfType<DeckPlayerVehicles>();
             int open = 0;
             for (auto* deck : decks)
                 if (auto* health = deck->GetComponent<HealthScript>(); health && !health->m_GodMode) ++open;
             if (decks.empty() || open < static_cast<int>(decks.size())) return false;
             Report("switched to the low aircraft; " + std::to_string(open) + " deck vehicles open to fire");
             return true;
         },
         [this] { Fight(); }, 20});
}

void Autopilot::AddPvPDefendSteps() {
    const std::string leg = "defend: ";
    AddPvPMenuSteps(leg);
    // The battle log opens only when someone attacked this base.
    m_road.push_back({leg + "battle log",
                      "screen UGUIBattleLogScreen, or its button off with nothing to show",
                      [this] {
                          if (Shown(kMap + "UGUIBattleLogScreen")) return true;
                          auto* go = engine::GameObject::Find(kPvPMenu + "BattleLog");
                          auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
                          if (!button || button->IsInteractable()) return false;
                          Report("no attacks to show");
                          return true;
                      },
                      [] { Press(kPvPMenu + "BattleLog"); }, 10});
    // Each row as the player reads it: who attacked, the result, the intel lost and the button offered.
    m_road.push_back({leg + "battle log rows",
                      "the battle log's rows read",
                      [this] {
                          const std::string content = kMap + "UGUIBattleLogScreen/Scroll/Content";
                          auto* list = engine::GameObject::Find(content);
                          if (!list || !Shown(kMap + "UGUIBattleLogScreen")) return true;
                          for (auto* row : list->transform()->children()) {
                              if (!row->gameObject()->activeInHierarchy()) continue;
                              const std::string at = content + "/" + row->gameObject()->name() + "/";
                              const std::string button = Shown(at + "Revenge") ? "revenge"
                                                         : Shown(at + "View")  ? "view"
                                                                               : "no button";
                              Report("battle log row: " + TextAt(at + "UserName") + ", " +
                                     TextAt(at + "Result") + ", " + TextAt(at + "Intel/Amount") + ", " +
                                     button);
                          }
                          return true;
                      },
                      {},
                      10});
    AddSettleStep(leg);
}
