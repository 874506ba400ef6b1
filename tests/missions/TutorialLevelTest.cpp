/*
 * Runs the tutorial's step machine frame by frame and checks where it stands after taps, events,
 * timers and camera shots. Some tests build a short step list by hand; others instantiate the
 * shipped TutorialManager prefab and so check its content as well as the code. Steps are ordered
 * by state number while checkpoints point into the list by index, so adding or moving a step can
 * break the place where a level starts. Time is counted in frames, 60 to the second, and several
 * waits are chosen to fall just before and just after a step moves on.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/hovren/CameraIntroHandler.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/AITargetSelectionScript.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/shared/TutorialStateName.h"
#include "core/shared/eVehicleType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "menu/popups/PopupController.h"
#include "missions/FTUEScrollhandler.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/PlayerHovrenTutorialScript.h"
#include "missions/SamLauncherTutorial.h"
#include "missions/TutorialManager.h"
#include "missions/TutorialMissionManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using TS = TutorialManager::TutorialState;
using Trigger = TutorialManager::TutorialSection::NextTriggerType;

// Serves the tests that need objects and frames; the state-name test does without it because it
// calls a plain function.
class TutorialLevelTest : public testsupport::EngineTest {
protected:
    // Builds a manager whose steps stand in the order given and enters the first one. The steps
    // get the event trigger, so a test moves them by a call or an event. The list must not be
    // empty, because its first element is read.
    TutorialManager* Make(std::initializer_list<TS> states) {
        auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        for (TS s : states) {
            // The reference holds only until the next emplace_back, which may move the vector's
            // elements, so the step is filled in before the loop goes round.
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = Trigger::EventTrigger;
        }
        // Comes after the loop so that the state being entered already has its step in the list.
        tutorial->GoToState(*states.begin(), false, false);
        return tutorial;
    }
};

TEST(TutorialStateNames, SavesKeepTheNumbersAndTheLogNamesEachStateOrGivesTheNumber) {
    // Saves and content hold these numbers: a reordered list must not move them.
    const struct {
        // The rows are spot checks. A state added early in the 200s without a number of its own
        // would move 215 to 216 and fail here.
        TS state;
        int number;
        const char* name;
    } cases[] = {{TS::PVP_LEVEL_1, 100, "PVP_LEVEL_1"},
                 {TS::REWARD_2_VEHICLE_2_DESC_2, 215, "REWARD_2_VEHICLE_2_DESC_2"},
                 {TS::S4_GO_TO_MAPSCREEN, 401, "S4_GO_TO_MAPSCREEN"},
                 {TS::S5_REWARDS_5, 508, "S5_REWARDS_5"},
                 {TS::PVE_ENDS, 600, "PVE_ENDS"},
                 {TS::S7_HIDE_ECONOMY_MSG, 708, "S7_HIDE_ECONOMY_MSG"},
                 {TS::TUTORIAL_COMPLETED, 1000, "TUTORIAL_COMPLETED"},
                 {TS::NONE, 10000, "NONE"}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.state), c.number) << c.name;
        EXPECT_EQ(tutorial::TutorialStateName(c.state), c.name);
    }
    // Between sections and past the list there is no state: the log writes the number.
    for (int gap : {99, 114, 400, 599, 999, 10001})
        EXPECT_EQ(tutorial::TutorialStateName(static_cast<TS>(gap)), std::to_string(gap));
}

// Reads the shipped prefab, so a failure can come from edited content as well as from changed
// code.
TEST_F(TutorialLevelTest, TheShippedStepListRunsInStateOrderWithItsCheckpointsWhereTheRepairExpectsThem) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* made = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/TutorialManager"));
    // A prefab that fails to load or instantiate ends in the assertion below rather than in a null
    // dereference.
    auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
    ASSERT_NE(tutorial, nullptr);
    const auto& steps = tutorial->tutorialSteps;
    ASSERT_FALSE(steps.empty());
    // Strictly ascending order also rules out duplicates, so a state has one index at most.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i - 1].state, steps[i].state) << i;
    // The states other code waits for are all steps.
    for (TS s : {TS::PVP_LEVEL_1, TS::CINE_SHOW_INDICATORS, TS::LOCATE_EMITTER, TS::SHIELD_DESC,
                 TS::VICTORY_1, TS::REWARDS_CURRENCY_INFO, TS::PVP_LEVEL_2, TS::SWITCH_VEHICLE,
                 TS::TAP_ON_MISSILE, TS::TAKEDOWN_AIRCRAFTS, TS::CINE_COMMANDCENTER_DESC_1, TS::VICTORY_2,
                 TS::REWARD_2, TS::S3_GO_TO_HOMESCREEN, TS::S5_PURCHASE_POPUP, TS::PVE_ENDS,
                 TS::S6_GO_TO_MISSION, TS::S6_TAP_ON_BASE, TS::S7_HIDE_ECONOMY_MSG})
        EXPECT_GE(tutorial->GetStepIndex(s), 0) << s;
    // With the ascending order checked above, ending at 708 means that neither TUTORIAL_COMPLETED
    // (1000) nor NONE (10000) is a step.
    EXPECT_EQ(tutorial->GetStepIndex(TS::S7_HIDE_ECONOMY_MSG), static_cast<int>(steps.size()) - 1);
    const auto& records = tutorial->TutorialSectionstateHandler;
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].state, TS::PVP_LEVEL_1);
    EXPECT_EQ(records[0].SceneToLoad, "TutorialScene1_NEW");
    EXPECT_EQ(records[0].stateStartindex, 0);
    // Holds plain int pairs; the states convert to int on their own because the enum is unscoped.
    std::set<std::pair<int, int>> starts;
    for (const auto& r : records) {
        // Ends the test before an index past the end is used to read the step list.
        ASSERT_LT(r.stateStartindex, static_cast<int>(steps.size()));
        // A record names its state and also its index, and the two must move together. With a step
        // inserted early in the list, state 215 would stand at 26 while a record still saying 25
        // would fail here.
        EXPECT_EQ(steps[r.stateStartindex].state, r.state) << "a checkpoint starts at its own step";
        starts.insert({r.state, r.stateStartindex});
    }
    // Each pair is a state number and its place in the list: 508, S5_REWARDS_5, is step 49. Adding
    // or removing an earlier step changes these indices, and the records in the prefab along with
    // them.
    for (auto [state, index] : {std::pair{215, 25}, {302, 28}, {308, 34}, {407, 41}, {508, 49}, {610, 60}})
        EXPECT_TRUE(starts.count({state, index})) << state;
    // The end of the first level hands over to the second.
    const int end1 = tutorial->GetStepIndex(TS::REWARDS_CURRENCY_INFO);
    // Looks for a record that matches in both index and scene, so a record at the same step with
    // another scene does not count.
    bool toSecondLevel = false;
    for (const auto& r : records)
        if (r.stateStartindex == end1 && r.SceneToLoad == "TutorialScene2") toSecondLevel = true;
    EXPECT_TRUE(toSecondLevel);
    // The second level's first step must follow directly, since moving to the next state goes by
    // list order.
    EXPECT_EQ(steps[end1 + 1].state, TS::PVP_LEVEL_2);
}

// Three steps cover the three cases: a message with text, one without, and a step that does not
// take taps. The third is left without the tap flag.
TEST_F(TutorialLevelTest, TheTapToContinueControlMovesOnlyATapToContinueStepWhoseMessageIsTyped) {
    auto* tutorial = Make({TS::ATTACK_MSG, TS::INCOMING_RPG, TS::TAP_ON_MISSILE});
    tutorial->tutorialSteps[0].isTapToContinue = true;
    tutorial->tutorialSteps[1].isTapToContinue = true;
    auto* popup = GameObject::Create("FTUETutorialPopUp")->AddComponent<FTUETutorialPopUp>();
    popup->MessageText = GameObject::Create("Message")->AddComponent<engine::Text>();
    Frames(1);
    auto& typed = tutorial->tutorialSteps[0];
    // Only the first step gets a text. The second keeps its empty one for the check further down.
    typed.tutorialText = "key_attack";
    popup->SetPopupInfo(typed, nullptr);
    // No frame has passed since the message was set, so typing is unfinished and the tap must be
    // ignored.
    popup->OnTapToContinue();
    EXPECT_EQ(tutorial->CurrentState(), TS::ATTACK_MSG) << "still typing";
    // Long enough for the whole message to be typed; from then on the same tap is accepted.
    Frames(70);
    popup->OnTapToContinue();
    EXPECT_EQ(tutorial->CurrentState(), TS::INCOMING_RPG);
    popup->SetPopupInfo(tutorial->tutorialSteps[1], nullptr);
    // Again no frame passes between setting the message and the tap, which shows that an empty
    // message needs no typing time.
    popup->OnTapToContinue();
    EXPECT_EQ(tutorial->CurrentState(), TS::TAP_ON_MISSILE) << "an empty message is typed at once";
    // The popup was last handed the second step, which takes taps, yet the tutorial now stands on
    // a step that doesn't, and it must stay there.
    popup->OnTapToContinue();
    EXPECT_EQ(tutorial->CurrentState(), TS::TAP_ON_MISSILE) << "the missile step waits for the flares";
}

TEST_F(TutorialLevelTest, TheLevelManagerStartsTheLevelAndAnswersFlaresAndThePvPMissionStart) {
    auto* popups = GameObject::Create("PopupController")->AddComponent<PopupController>();
    (void)popups;
    // The order is the path walked below: flares lead from TAP_ON_MISSILE to MISSILE_EVADED, and
    // the last two states form the PvP mission's start.
    auto* tutorial = Make({TS::PVP_LEVEL_2, TS::TAP_ON_MISSILE, TS::MISSILE_EVADED,
                           TS::CINE_COMMANDCENTER_DESC_1, TS::S6_GO_TO_MISSION, TS::S6_DESTROY_SHIELD_SHIP});
    auto* hovren = GameObject::Create("Hovren");
    // The tag and the health component are in place before the first frame, in which the level
    // manager starts and acts on the player.
    hovren->SetTag("Hovren");
    auto* health = hovren->AddComponent<HealthScript>();
    hovren->AddComponent<PlayerHovrenControllerScript>();
    auto* environment = GameObject::Create("Environment");
    auto* manager = GameObject::Create("Level")->AddComponent<TutorialMissionManager>();
    manager->m_Environment.push_back(environment);
    int progressions = 0;
    // The callback holds a reference to the local counter, so it has to be unsubscribed before the
    // test returns.
    MM::TutorialProgressionEventList.Subscribe(this, 1, [&] { ++progressions; });
    Frames(1);
    // One frame of the level manager has made the player invulnerable, raised one progression
    // event and logged the start of mission 2.
    EXPECT_TRUE(health->m_GodMode);
    EXPECT_EQ(progressions, 1);
    EXPECT_TRUE(Logged("FTUE_2 Mission_2_Start"));
    MM::PlayerFiredCountermeasuresEvent(3);
    EXPECT_EQ(tutorial->CurrentState(), TS::PVP_LEVEL_2) << "flares move on only the missile step";
    // Steps from PVP_LEVEL_2 to TAP_ON_MISSILE, so the same event that was just ignored now takes
    // effect.
    tutorial->SetNextState();
    MM::PlayerFiredCountermeasuresEvent(2);
    EXPECT_EQ(tutorial->CurrentState(), TS::MISSILE_EVADED);
    tutorial->SetNextState();
    EXPECT_FALSE(environment->activeSelf()) << "the command centre's cinematic hides the environment";
    // The state asked for is not the one found afterwards: with the level manager present, the
    // go-to-mission step is passed at once.
    tutorial->GoToState(TS::S6_GO_TO_MISSION, false, false);
    EXPECT_EQ(tutorial->CurrentState(), TS::S6_DESTROY_SHIELD_SHIP);
    // Reached even after a failed check, because the checks above are EXPECT. An ASSERT among them
    // could return early and leave the list calling into a dead counter.
    MM::TutorialProgressionEventList.Unsubscribe(this, 1);
}

/// The step the checkpoint moves to is shown in the menu just before the next level loads. Its popup goes
/// with the menu scene while the message is still being typed; the step is shown again once a popup service
/// is there, so that it still moves on by itself.
TEST_F(TutorialLevelTest, AStepWhoseMessageWasCutOffByTheEndOfItsSceneIsShownAgainAndMovesOn) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* made = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/TutorialManager"));
    auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
    ASSERT_NE(tutorial, nullptr);
    auto* menu = GameObject::Create("PopupController");
    menu->AddComponent<PopupController>();
    Frames(1);
    // The second argument is true in the tests that need the popup on screen and false where only
    // the state matters.
    tutorial->GoToState(TS::PVP_LEVEL_2, true, false);
    ASSERT_TRUE(tutorial->FTUEPOpUp);
    Frames(30);  // half of the message typed
    // Destroys the popup and its service together, as the end of the menu scene would. The handle
    // in the manager then reads as empty, which the check below relies on.
    engine::Object::Destroy(tutorial->FTUEPOpUp->gameObject());
    engine::Object::Destroy(menu);
    Frames(45);  // the loading scene: one retry without a popup service
    EXPECT_FALSE(tutorial->FTUEPOpUp);
    GameObject::Create("PopupController")->AddComponent<PopupController>();
    // The retry comes on its own timer, so the popup appears somewhere within these 60 frames.
    Frames(60);
    ASSERT_TRUE(tutorial->FTUEPOpUp) << "shown again in the next scene";
    // Typing takes about 60 frames and the step's 2 s another 120, so a popup shown x frames after
    // the service appears moves on at about x + 180. With x between 0 and 60, frame 180 is still
    // before the move and frame 240 is after it.
    Frames(120);  // typed, and most of the step's 2 s
    EXPECT_EQ(tutorial->CurrentState(), TS::PVP_LEVEL_2);
    Frames(60);
    EXPECT_EQ(tutorial->CurrentState(), TS::SWITCH_VEHICLE);
    engine::Object::Destroy(made);
    Frames(1);
}

TEST_F(TutorialLevelTest, TheMessageOfAMissionFlownWithTheTutorialKeepsOffTheHudsWeaponButtons) {
    // Both the popup and the level's HUD panel fill the 1280 x 720 frame from its centre, so their
    // rectangles compare in one frame: centre at the anchored position, half the size each way.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // The canvas is read straight from the loaded prefab without being instantiated, as its
    // rectangles are all that is needed.
    auto* canvas = engine::Resources::Load<GameObject>("Prefabs/Levels/CampaignLevelCanvas");
    ASSERT_NE(canvas, nullptr);
    struct Box {
        float left, bottom, right, top;
    };
    // Turns a centre and a size into edges. A centre of (100, 50) with a size of (200, 80) gives
    // left 0, bottom 10, right 200 and top 90. It ignores anchors and pivot, so it holds only for
    // rectangles placed by their centre.
    auto boxOf = [](const engine::RectTransform& r) {
        const auto c = r.anchoredPosition();
        const auto h = r.sizeDelta() * 0.5f;
        return Box{c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
    };
    std::vector<Box> buttons;
    for (int i = 0; i < 4; ++i) {
        auto* t = canvas->transform()->Find("HudContainer/QM7_HUDMainMenuPanel/Weapon" + std::to_string(i));
        auto* r = t ? t->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        ASSERT_NE(r, nullptr) << i;
        buttons.push_back(boxOf(*r));
    }
    auto* made = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/TutorialManager"));
    auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
    ASSERT_NE(tutorial, nullptr);
    // The message can't be shown without a popup service, so one exists before the first state is
    // entered.
    GameObject::Create("PopupController")->AddComponent<PopupController>();
    Frames(1);
    // The missions whose weapon buttons show at once while the tutorial's message stays up in the level.
    for (TS state : {TS::S4_GO_TO_MISSION, TS::S5_GO_TO_MISSION}) {
        SCOPED_TRACE(static_cast<int>(state));
        tutorial->GoToState(state, true, false);
        Frames(1);
        // Without this check the next line would read through an empty handle if no popup had
        // opened.
        ASSERT_TRUE(tutorial->FTUEPOpUp);
        auto* info = tutorial->FTUEPOpUp->m_InformationContainer.get();
        ASSERT_TRUE(info && info->activeSelf()) << "the message is shown";
        const Box box = boxOf(*info->GetComponent<engine::RectTransform>());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Box& b = buttons[i];
            // Two boxes overlap when they cross on both axes. The comparisons are strict, so a box
            // that ends at 300 and a button that begins at 300 only touch and pass.
            const bool overlaps =
                box.left < b.right && b.left < box.right && box.bottom < b.top && b.bottom < box.top;
            EXPECT_FALSE(overlaps) << "the message box covers Weapon" << i;
        }
    }
    engine::Object::Destroy(made);
    Frames(1);
}

/// The second level's command-centre shot: the shipped camera moves 209 on to 210 and then to the victory,
/// and a skip to the victory is not pushed further by the rest of the shot. The steps themselves wait for
/// the camera: a step that moved on by itself as well would run the tutorial past the victory.
TEST_F(TutorialLevelTest, TheCommandCentreCameraWalksItsTwoStatesToTheVictoryAndASkipEndsIt) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* controller =
        engine::Resources::Load<engine::AnimatorController>("Animations/Tutorial/CommandCentreCamera");
    ASSERT_NE(controller, nullptr);
    // Both runs use the same shipped animation, and each builds its own manager and camera so that
    // nothing carries over.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        auto* made = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/TutorialManager"));
        auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
        ASSERT_NE(tutorial, nullptr);
        auto* camera = GameObject::Create("IntroCamera");
        camera->AddComponent<CameraIntroHandler>();
        camera->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        Frames(1);
        // Enters the step before the shot and then moves on, so that 209 is reached as it is in
        // play.
        tutorial->GoToState(TS::SHIP_RETAKEN, false, false);
        tutorial->SetNextState();
        ASSERT_EQ(tutorial->CurrentState(), TS::CINE_COMMANDCENTER_DESC_1);
        if (skip) {
            // Skips one second in, with most of the shot still to run.
            Frames(60);
            MM::SkipIntroEvent(TS::VICTORY_2);
            EXPECT_EQ(tutorial->CurrentState(), TS::VICTORY_2);
        } else {
            Frames(3 * 60 + 50);  // 3.85 s: past the typing and a step's own delay
            EXPECT_EQ(tutorial->CurrentState(), TS::CINE_COMMANDCENTER_DESC_1);
            // The change from 209 to 210 thus falls between frames 230 and 250 of the shot; a
            // different clip length needs different numbers here.
            Frames(20);
            EXPECT_EQ(tutorial->CurrentState(), TS::CINE_COMMANDCENTER_DESC_2);
            Frames(4 * 60);
            EXPECT_EQ(tutorial->CurrentState(), TS::VICTORY_2);
        }
        // Ten seconds outlast what remains of the shot. In the skipped run this is frame 660,
        // while the watched run has reached the victory by frame 490, so a late camera event would
        // show up here.
        Frames(10 * 60);
        EXPECT_EQ(tutorial->CurrentState(), TS::VICTORY_2) << "the victory waits for the reward screen";
        // The camera goes too, or its animation could still push the next round's tutorial.
        engine::Object::Destroy(camera);
        engine::Object::Destroy(made);
        Frames(1);
    }
}

TEST_F(TutorialLevelTest, ThePagedPanelMovesInQuartersAndTheCameraPointWrapsAndTheLauncherWaitsForASwitch) {
    auto* panel = GameObject::Create("Panel");
    auto* bar = GameObject::Create("Bar")->AddComponent<engine::Scrollbar>();
    auto* pager = panel->AddComponent<FTUEScrollhandler>();
    pager->m_scrollbar = bar;
    // Starts from a value other than 0 so that the reset in the first frame can be seen.
    bar->SetValue(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "starts at the first page";
    pager->OnPrevious();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // Six quarter steps would add up to 1.5; the value stops at 1, so the panel has five pages: 0,
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < 6; ++i) pager->OnNext();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    pager->OnPrevious();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    pager->OnDone();
    EXPECT_FALSE(panel->activeSelf());

    auto* aircraft = GameObject::Create("Aircraft")->AddComponent<PlayerHovrenTutorialScript>();
    aircraft->tutorialPOIs = {GameObject::Create("P0"), GameObject::Create("P1")};
    aircraft->SetCurrentPOI(1);
    EXPECT_EQ(aircraft->CurrentPOI(), 1);
    // With two points the valid indices are 0 and 1, so 2 wraps round to 0.
    aircraft->SetCurrentPOI(2);
    EXPECT_EQ(aircraft->CurrentPOI(), 0);

    auto* launcher = GameObject::Create("Sam");
    auto* targeting = launcher->AddComponent<AITargetSelectionScript>();
    // Switched off before the first frame, so the check after it shows that the launcher's own
    // start leaves targeting off. The vehicle event then turns it on.
    targeting->SetEnabled(false);
    launcher->AddComponent<SamLauncherTutorial>()->m_AITargetSelectionScript = targeting;
    Frames(1);
    EXPECT_FALSE(targeting->enabled());
    MM::PVPVehicleAlterdEvent(eVehicleType::LOWALITITUDE);
    EXPECT_TRUE(targeting->enabled());
}

}  // namespace
