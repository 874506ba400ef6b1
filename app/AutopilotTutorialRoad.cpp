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
#include "menu/Mainscript.h"
#include "menu/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"

using namespace autopilot;

void Autopilot::AddFirstTutorialLevelSteps() {
    using T = TutorialManager;
    auto stateAtLeast = [](int s) { return [s] { return TutorialState() >= s; }; };
    m_road.push_back({"tutorial intro", "tutorial state CINE_START", stateAtLeast(T::CINE_START), {}, 10});
    m_road.push_back({"skip the intro", "tutorial state CINE_SHOW_INDICATORS",
                      stateAtLeast(T::CINE_SHOW_INDICATORS), [] { Tap(kScreenCentre); }, 10});
    auto held = std::make_shared<bool>(false);
    m_road.push_back({"locate the emitter", "tutorial state SHIELD_DESC", stateAtLeast(T::SHIELD_DESC),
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
                      stateAtLeast(T::SHIELD_DESTROYED), [this] { Fight(); }, 60});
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
    auto stateAtLeast = [](int s) { return [s] { return TutorialState() >= s; }; };
    const std::string rewardContinue = "Canvas/UGUIResultScreenPanel/Continue";
    const std::string tapToContinue = "Canvas/FTUETutorialPopUp(Clone)/TapToContinue";
    const std::string rewardPopup = "Canvas/Viewport/FTUERewardScreen(New)(Clone)";
    // The reward screen's continue shows once its counters have run.
    m_road.push_back({"tutorial reward screen continue", "scene 'loading'",
                      [this] { return SceneLoaded("loading"); },
                      [rewardContinue] {
                          if (Shown(rewardContinue)) Press(rewardContinue);
                      },
                      30});
    m_road.push_back({"second tutorial level",
                      "scene 'TutorialScene2', tutorial state PVP_LEVEL_2",
                      [this] { return SceneLoaded("TutorialScene2") && TutorialState() >= T::PVP_LEVEL_2; },
                      {},
                      30});
    m_road.push_back({"vehicle switch", "tutorial state ATTACK_MSG", stateAtLeast(T::ATTACK_MSG), {}, 30});
    m_road.push_back({"attack messages", "tutorial state TAP_ON_MISSILE", stateAtLeast(T::TAP_ON_MISSILE),
                      [tapToContinue] {
                          if (Shown(tapToContinue)) Press(tapToContinue);
                      },
                      20});
    m_road.push_back({"flare the missile", "tutorial state MISSILE_EVADED", stateAtLeast(T::MISSILE_EVADED),
                      [this] { FireFlares(); }, 40});
    m_road.push_back({"take down the helicopters", "tutorial state SHIP_RETAKEN",
                      stateAtLeast(T::SHIP_RETAKEN), [this] { Fight(); }, 60});
    m_road.push_back({"command centre", "tutorial state CINE_COMMANDCENTER_DESC_2",
                      stateAtLeast(T::CINE_COMMANDCENTER_DESC_2), [this] { LiftFingers(); }, 30});
    m_road.push_back({"second victory", "tutorial state VICTORY_2", stateAtLeast(T::VICTORY_2), {}, 30});
    m_road.push_back({"second reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state REWARD_2",
                      [this] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= T::REWARD_2 &&
                                 SceneLoaded("MainUI");
                      },
                      {},
                      60});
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
    m_road.push_back(
        {"home screen", "screen UGUIHomeScreenPanel, tutorial state S3_GO_TO_HOMESCREEN",
         [] { return Screen() == "UGUIHomeScreenPanel" && TutorialState() >= T::S3_GO_TO_HOMESCREEN; },
         [rewardPopup] {
             if (Shown(rewardPopup + "/Continue")) Press(rewardPopup + "/Continue");
         },
         20});
}
