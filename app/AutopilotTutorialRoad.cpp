#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "TutorialStateNames.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"

using namespace autopilot;

namespace {
/// A goal met once the tutorial has reached state `s`.
std::function<bool()> StateAtLeast(int s) {
    return [s] { return Autopilot::TutorialState() >= s; };
}
}  // namespace

void Autopilot::AddFirstTutorialLevelSteps() {
    using T = TutorialManager;
    m_road.push_back({"tutorial intro", "tutorial state CINE_START", StateAtLeast(T::CINE_START), {}, 10});
    m_road.push_back({"skip the intro", "tutorial state CINE_SHOW_INDICATORS",
                      StateAtLeast(T::CINE_SHOW_INDICATORS), [] { Tap(kScreenCentre); }, 10});
    auto held = std::make_shared<bool>(false);
    m_road.push_back({"locate the emitter", "tutorial state SHIELD_DESC", StateAtLeast(T::SHIELD_DESC),
                      // The emitter's beam has to reach the carrier's shield while the tutorial shows the
                      // emitter: a shield ship sunk before that leaves the shield standing.
                      [this, held] {
                          if (TutorialState() != T::LOCATE_EMITTER ||
                              engine::Time::unscaledTime() - m_stepStart < kBeamTime)
                              return;
                          if (*held) {
                              Lift(kTapFinger);
                          } else {
                              std::printf("autopilot: hold %.0f,%.0f\n", kScreenCentre.x, kScreenCentre.y);
                              engine::InputDriver::TouchBegin(kTapFinger, kScreenCentre);
                          }
                          *held = !*held;
                      },
                      30});
    m_road.push_back({"sink the shield ship", "tutorial state SHIELD_DESTROYED",
                      StateAtLeast(T::SHIELD_DESTROYED), [this] { Fight(); }, 60});
    m_road.push_back({"tutorial reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state VICTORY_1",
                      [this] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= T::VICTORY_1 &&
                                 SceneLoaded("MainUI");
                      },
                      [this] { LiftFingers(); }, 60});
    AddSecondTutorialLevelSteps();
}

void Autopilot::AddSecondTutorialLevelSteps() {
    using T = TutorialManager;
    const std::string rewardContinue = kRewardScreen + "Continue";
    const std::string tapToContinue = "Canvas/FTUETutorialPopUp(Clone)/TapToContinue";
    const std::string rewardPopup = "Canvas/Viewport/FTUERewardScreen(New)(Clone)";
    // The result view's next opens the reward screen, whose continue shows once its counters have run.
    m_road.push_back({"tutorial reward screen continue", "scene 'loading'",
                      [this] { return SceneLoaded("loading"); },
                      [rewardContinue] { PressThroughResult(rewardContinue); }, 30});
    // A game restarted after the first level's reward starts in the second level.
    PickUpAt(T::REWARDS_CURRENCY_INFO);
    m_road.push_back({"second tutorial level",
                      "scene 'TutorialScene2', tutorial state PVP_LEVEL_2",
                      [] { return SceneName() == "TutorialScene2" && TutorialState() >= T::PVP_LEVEL_2; },
                      {},
                      30});
    m_road.push_back({"vehicle switch", "tutorial state ATTACK_MSG", StateAtLeast(T::ATTACK_MSG), {}, 30});
    m_road.push_back({"attack messages", "tutorial state TAP_ON_MISSILE", StateAtLeast(T::TAP_ON_MISSILE),
                      [tapToContinue] {
                          if (Shown(tapToContinue)) Press(tapToContinue);
                      },
                      20});
    m_road.push_back({"flare the missile", "tutorial state MISSILE_EVADED", StateAtLeast(T::MISSILE_EVADED),
                      [this] { FireFlares(); }, 40});
    m_road.push_back({"take down the helicopters", "tutorial state SHIP_RETAKEN",
                      StateAtLeast(T::SHIP_RETAKEN), [this] { Fight(); }, 60});
    m_road.push_back({"command centre", "tutorial state CINE_COMMANDCENTER_DESC_2",
                      StateAtLeast(T::CINE_COMMANDCENTER_DESC_2), [this] { LiftFingers(); }, 30});
    m_road.push_back({"second victory", "tutorial state VICTORY_2", StateAtLeast(T::VICTORY_2), {}, 30});
    m_road.push_back({"second reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state REWARD_2",
                      [this] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= T::REWARD_2 &&
                                 SceneLoaded("MainUI");
                      },
                      // The reward screen moves the tutorial on once the result view's next opens it.
                      [] { PressResultNext(); }, 60});
    m_road.push_back({"tutorial reward popup",
                      "popup FTUERewardScreen(New), tutorial state REWARD_2_VEHICLE_1_DESC_1",
                      [] {
                          return TopPopup().rfind("FTUERewardScreen", 0) == 0 &&
                                 TutorialState() >= T::REWARD_2_VEHICLE_1_DESC_1;
                      },
                      [rewardContinue] {
                          if (Shown(rewardContinue)) Press(rewardContinue);
                      },
                      30});
    // A tap anywhere ends the vehicles' showcase and brings up the popup's continue.
    m_road.push_back({"reward popup's continue", "tutorial state REWARD_2_VEHICLE_2_DESC_2, continue shown",
                      [rewardPopup] {
                          return TutorialState() >= T::REWARD_2_VEHICLE_2_DESC_2 &&
                                 Shown(rewardPopup + "/Continue");
                      },
                      [] { Tap(kScreenCentre); }, 20});
    PickUpAt(T::S3_GO_TO_HOMESCREEN);
    m_road.push_back(
        {"home screen", "screen UGUIHomeScreenPanel, tutorial state S3_GO_TO_HOMESCREEN",
         [] { return Screen() == "UGUIHomeScreenPanel" && TutorialState() >= T::S3_GO_TO_HOMESCREEN; },
         [rewardPopup] {
             if (Shown(rewardPopup + "/Continue")) Press(rewardPopup + "/Continue");
         },
         20});
    AddTutorialMissionSteps();
}

void Autopilot::AddTutorialMissionSteps() {
    using T = TutorialManager;
    const std::string collect = "Canvas/UGUIHomeScreenPanel/Intel/Collect";
    const std::string campaign = "Canvas/UGUIHomeScreenPanel/Map";
    // The home screen's message asks for the intel first; a press while it still types is ignored.
    m_road.push_back({"intel collected", "tutorial state S3_HOMESCREEN_MSG_2",
                      StateAtLeast(T::S3_HOMESCREEN_MSG_2),
                      [collect] {
                          if (TutorialState() == T::S3_HOMESCREEN_MSG_1 && Shown(collect)) Press(collect);
                      },
                      30});
    // Restarted with the intel collected, the game opens the map.
    PickUpAt(T::S3_HOMESCREEN_MSG_2);
    m_road.push_back({"tutorial map", "screen UGUIMapScreen, tutorial state S3_MAPSCREEN_MSG_1",
                      [] { return Screen() == "UGUIMapScreen" && TutorialState() >= T::S3_MAPSCREEN_MSG_1; },
                      [campaign] {
                          if (Screen() == "UGUIHomeScreenPanel" && Shown(campaign)) Press(campaign);
                      },
                      30});
    // A tap anywhere on the map moves the message on and selects the first tutorial mission.
    m_road.push_back({"first tutorial mission selected", "tutorial state S3_MAPSCREEN_MSG_2",
                      StateAtLeast(T::S3_MAPSCREEN_MSG_2), [] { Tap(kScreenCentre); }, 20});
    AddTutorialMissionFlight("third mission: ", T::S3_GO_TO_MISSION, T::S3_REWARD_3, T::S4_MAPSCREEN_MSG_1);
    // Back on the map the tutorial focuses its next mission, the one flown with the airstrike it gave.
    m_road.push_back({"next tutorial mission focused",
                      "tutorial state S4_MAPSCREEN_MSG_1_HIDE, another mission focused, no popup",
                      [this] {
                          const std::string focused = FocusedMissionIcon();
                          return TutorialState() >= T::S4_MAPSCREEN_MSG_1_HIDE && TopPopup().empty() &&
                                 !focused.empty() && focused != m_missionKey;
                      },
                      {},
                      20});
    // The fourth mission is flown with the airstrike: the launch opens the consumable loadout, where the
    // tutorial waits for it to be chosen; in the level the game is paused and resumed, then the strike fired.
    AddTutorialMissionFlight("fourth mission: ", T::S4_MAPSCREEN_MSG_1_HIDE, T::S4_REWARD_4,
                             T::S5_MAPSCREEN_MSG_1,
                             "Canvas/HudContainer/Consumables/LaGrid/LA_MISSILESTRIKE/Active");
    AddTutorialUpgradeSteps();
    AddTutorialMissionFlight("fifth mission: ", T::S5_MET_THREAT_RATING, T::S5_REWARDS_5, T::S5_REWARDS_5);
    // Past the last reward the tutorial has no step of its own left: the campaign's take over.
    PickUpAt(T::S5_REWARDS_5);
}

void Autopilot::AddTutorialUpgradeSteps() {
    using T = TutorialManager;
    const std::string loadout = kMiniLoadout + "/";
    const std::string row =
        loadout + "UpgradePanel/UpgradePanel(Clone)/Rows/ReloadTime/Levels/cannon_1_rel_0";
    const std::string buy = loadout + "PurchasePanel/PurchasePanel(Clone)/Premium/Buy";
    // The map's message asks for the next mission: the tutorial's last one, which the map need not focus
    // (it focuses the open mission of the lowest rating). Its briefing points at the weapon that falls short.
    m_road.push_back({"fifth mission: briefing",
                      "the briefing of ftue_3 shown, tutorial state S5_LOADOUT_ARROW",
                      [] { return TutorialState() >= T::S5_LOADOUT_ARROW && Shown(kBrief); },
                      [this] {
                          m_missionKey = "ftue_3";
                          if (Shown(kIcons + "/" + m_missionKey)) Press(kIcons + "/" + m_missionKey);
                      },
                      20});
    m_road.push_back({"fifth mission: upgrade chosen", "tutorial state S5_PURCHASE_POPUP",
                      StateAtLeast(T::S5_PURCHASE_POPUP),
                      [row] {
                          if (Shown(row))
                              Press(row);
                          else if (Shown(kBrief + "Aircraft/Slot0"))
                              Press(kBrief + "Aircraft/Slot0");
                      },
                      20});
    m_road.push_back({"fifth mission: upgrade bought", "tutorial state S5_PURCHASE_MSG",
                      StateAtLeast(T::S5_PURCHASE_MSG),
                      [buy] {
                          if (Shown(buy)) Press(buy);
                      },
                      20});
    m_road.push_back({"fifth mission: loadout done",
                      "tutorial state S5_MET_THREAT_RATING, the briefing shown",
                      [] { return TutorialState() >= T::S5_MET_THREAT_RATING && Shown(kBrief + "Launch"); },
                      [loadout] {
                          if (Shown(loadout + "UpgradeDone")) Press(loadout + "UpgradeDone");
                      },
                      20});
}

void Autopilot::AddTutorialMissionFlight(const std::string& leg, int briefed, int rewarded, int next,
                                         const std::string& strikeButton) {
    m_road.push_back({leg + "briefing", "the briefing shown, tutorial state " + TutorialStateName(briefed),
                      [this, briefed] {
                          if (const std::string icon = FocusedMissionIcon(); !icon.empty())
                              m_missionKey = icon;
                          return TutorialState() >= briefed && Shown(kBrief);
                      },
                      [this] {
                          // A tap on the selected icon clears it, the next one chooses it.
                          if (!m_missionKey.empty()) Press(kIcons + "/" + m_missionKey);
                      },
                      20});
    // The launch takes off at once or opens the consumable loadout, as the player's consumables decide;
    // the tutorial's consumable step waits for a row to be chosen first.
    AddTakeOffSteps(
        leg,
        [] {
            const std::string airstrike = "Canvas/UGUIConsumables/Scroll/Grid/LA_MISSILESTRIKE";
            if (Screen() == "UGUIConsumables" && TutorialState() == TutorialManager::S4_CONSUMABLE &&
                Shown(airstrike))
                Press(airstrike);
            else if (Screen() == "UGUIConsumables")
                Press("Canvas/UGUIConsumables/Attack");
            else if (Shown(kBrief + "Launch"))
                Press(kBrief + "Launch");
        },
        "the mission in progress in its level");
    if (!strikeButton.empty()) AddStrikeAndPauseSteps(leg, strikeButton);
    AddVictoryStep(leg);
    m_road.push_back({leg + "reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state " + TutorialStateName(rewarded),
                      [this, rewarded] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= rewarded &&
                                 SceneLoaded("MainUI");
                      },
                      // The reward screen moves the tutorial on once the result view's next opens it.
                      [this] {
                          LeaveResultOverlay();
                          PressResultNext();
                      },
                      60});
    // Restarted after the reward, the game opens the map at the reward's checkpoint.
    PickUpAt(rewarded);
    m_road.push_back({leg + "reward paid", "screen UGUIMapScreen, tutorial state " + TutorialStateName(next),
                      [next] { return TutorialState() >= next && Screen() == "UGUIMapScreen"; },
                      [] {
                          if (Shown(kRewardScreen + "Continue")) Press(kRewardScreen + "Continue");
                      },
                      30});
}
