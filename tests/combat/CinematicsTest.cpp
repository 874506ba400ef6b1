/*
 * Checks the cinematics around a mission: clips started and ended by the controller, the intro
 * camera's animation events, and the tutorial states both of them touch. The fixture listens to
 * the static start and end events and collects the clip ids in order. Clips, animation events and
 * tutorial messages are triggered by direct calls or by name, in place of running animations.
 * Where a tutorial has to change state, the test first gives it a list of steps. The last test
 * covers a few small hovren components on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/hovren/CameraHandler.h"
#include "combat/hovren/CameraIntroHandler.h"
#include "combat/hovren/PlayerHovrenUpgradeScript.h"
#include "combat/hovren/PlayerSpawnScript.h"
#include "combat/hovren/PlayerStatControllerScript.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "missions/CinematicController.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ClipID = CinematicController::ClipID;
using State = TutorialManager::TutorialState;

class CinematicsTest : public testsupport::EngineTest {
protected:
    // The second argument identifies the subscription, and TearDown must pass the same owner and
    // number to remove it.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        CinematicController::CinematicStartEventList.Subscribe(this, 1,
                                                               [this](ClipID c) { started.push_back(c); });
        CinematicController::CinematicEndEventList.Subscribe(this, 2,
                                                             [this](ClipID c) { ended.push_back(c); });
    }
    // The event lists are static and outlive the fixture, while the handlers capture this. Left
    // subscribed, they would be called on a destroyed object in a later test.
    void TearDown() override {
        CinematicController::CinematicStartEventList.Unsubscribe(this, 1);
        CinematicController::CinematicEndEventList.Unsubscribe(this, 2);
        testsupport::EngineTest::TearDown();
    }
    // Gives the tutorial a state but no steps; tests that move it to another state add those
    // themselves.
    TutorialManager* Tutorial(State state) {
        auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->m_currentState = state;
        return tutorial;
    }
    /// An animator with the intro camera's two triggers.
    engine::Animator* IntroAnimator(GameObject* gob) {
        // The animator is handed a pointer to the fixture's controller, which therefore has to be
        // a member. A second call in the same test would add both triggers again.
        for (const char* name : {"StartCinematic", "SkipIntroTrigger"})
            controller.m_parameters.push_back({name, engine::AnimatorControllerParameterType::Trigger, 0.0f});
        auto* animator = gob->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(&controller);
        return animator;
    }
    // Clip ids in the order their events arrived, one list for starts and one for ends.
    std::vector<ClipID> started, ended;
    engine::AnimatorController controller;
};

TEST_F(CinematicsTest, IntroPlaysWithTheMainCameraOffUntilItsClipEndsIt) {
    auto* camera = GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    auto* cine = GameObject::Create("Cinematics")->AddComponent<CinematicController>();
    cine->m_MainCamera = camera;
    CinematicController::CinematicConfiguration intro;
    intro.m_ClipID = ClipID::PVE_INTRO;
    intro.m_ClipTemplate = GameObject::Create("IntroClip");
    cine->m_CinematicConfig.push_back(intro);
    cine->StartCinematic(ClipID::PVE_INTRO);
    EXPECT_TRUE(cine->m_IsPlaying);
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(started, std::vector<ClipID>{ClipID::PVE_INTRO});
    // A full second passes without an end event, so the clip is not ended by a timer of that
    // length.
    Frames(10, 0.1);
    EXPECT_TRUE(ended.empty()) << "a clip with its template ends when its animation says so";
    // Stands in for the call made by the clip's animation. It raises the end event once and turns
    // the main camera back on.
    cine->EndCinematic(ClipID::PVE_INTRO);
    EXPECT_EQ(ended, std::vector<ClipID>{ClipID::PVE_INTRO});
    EXPECT_FALSE(cine->m_IsPlaying);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(CinematicsTest, NewClipRemovesThePlayingOneAndAClipWithoutTemplateEndsNextFrame) {
    auto* cine = GameObject::Create("Cinematics")->AddComponent<CinematicController>();
    CinematicController::CinematicConfiguration intro;
    intro.m_ClipID = ClipID::PVE_INTRO;
    intro.m_ClipTemplate = GameObject::Create("IntroClip");
    cine->m_CinematicConfig.push_back(intro);
    // Has no template, so nothing could ever report its end, and the controller has to end it by
    // itself.
    CinematicController::CinematicConfiguration lose;
    lose.m_ClipID = ClipID::LOSE;
    cine->m_CinematicConfig.push_back(lose);
    cine->StartCinematic(ClipID::PVE_INTRO);
    // Taken before the second start, to follow this copy after its clip was replaced. The
    // reference tests false once the object is destroyed.
    auto copy = cine->m_CinematicConfig[0].m_ClipRef;
    ASSERT_TRUE(copy);
    cine->StartCinematic(ClipID::LOSE);
    EXPECT_FALSE(copy->activeSelf()) << "hidden at once";
    EXPECT_FALSE(cine->m_CinematicConfig[0].m_IsPlaying);
    EXPECT_EQ(cine->m_LastPlayedClip, ClipID::LOSE);
    Frames(2, 0.02);
    EXPECT_FALSE(cine->m_IsPlaying) << "no template, no animation: ended on the next frame";
    EXPECT_TRUE(ended.empty()) << "ending LOSE raises nothing";
    // With the 2 frames above this makes 90, or 1.8 s, and the copy still exists. The 15 after
    // that reach 2.1 s, past the 2 s limit.
    Frames(88, 0.02);
    EXPECT_TRUE(copy);
    Frames(15, 0.02);
    EXPECT_FALSE(copy) << "the removed copy is destroyed 2 s later";
    cine->StartCinematic(ClipID::WIN);
    EXPECT_EQ(started, (std::vector<ClipID>{ClipID::PVE_INTRO, ClipID::LOSE})) << "WIN is not configured";
}

TEST_F(CinematicsTest, IntroCameraSwitchesTheObjectsOfTheCurrentStateAndStartsTheCommandCentreCinematic) {
    auto* tutorial = Tutorial(State::LOCATE_EMITTER);
    auto* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    auto* hidden = GameObject::Create("Hidden");
    auto* otherState = GameObject::Create("OtherState");
    auto* introCam = GameObject::Create("IntroCamera");
    auto* animator = IntroAnimator(introCam);
    auto* intro = introCam->AddComponent<CameraIntroHandler>();
    // Each entry holds a state, its objects and whether to switch them on or off. Two entries
    // share the current state, and the third, for another state, must leave its object alone.
    intro->InGameAnimations.push_back({State::LOCATE_EMITTER, {shown}, true});
    intro->InGameAnimations.push_back({State::LOCATE_EMITTER, {hidden}, false});
    intro->InGameAnimations.push_back({State::SHIELD_DESC, {otherState}, false});
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(otherState->activeSelf());
    // The progression only switched objects, because the command centre cinematic belongs to the
    // state set below.
    EXPECT_FALSE(animator->GetBool("StartCinematic"));

    tutorial->m_currentState = State::CINE_COMMANDCENTER_DESC_1;
    intro->CameraAnimationComplete();
    // No frame runs after the call, so the trigger has not been consumed yet and can be read like
    // a bool.
    EXPECT_TRUE(animator->GetBool("StartCinematic")) << "trigger set";
}

TEST_F(CinematicsTest, SkippingTheIntroToShowIndicatorsRemovesTheEnemiesAndJumpsTheTutorial) {
    auto* tutorial = Tutorial(State::PVP_LEVEL_1);
    // The states the two skip events ask for must be among the steps.
    for (State s : {State::PVP_LEVEL_1, State::CINE_SHOW_INDICATORS, State::SHIELD_DESC})
        tutorial->tutorialSteps.emplace_back().state = s;
    auto* enemies = GameObject::Create("Enemies");
    auto* tank = GameObject::Create("Tank");
    // The tank is a child of the object given as EnemiesToHide, so the message has to travel down
    // the hierarchy to reach its health.
    tank->transform()->SetParent(enemies->transform());
    auto* health = tank->AddComponent<HealthScript>();
    auto* introCam = GameObject::Create("IntroCamera");
    auto* animator = IntroAnimator(introCam);
    introCam->AddComponent<CameraIntroHandler>()->EnemiesToHide = enemies;
    // One frame lets the components start before any event is sent.
    Frames(1);
    int progressions = 0;
    // Captures a local by reference, so it has to be unsubscribed before the test returns.
    MessageManagerScript::TutorialProgressionEventList.Subscribe(this, 3, [&] { ++progressions; });

    // Skipping to any other state than the indicators moves the tutorial but neither fires the
    // trigger nor harms the enemies.
    MessageManagerScript::SkipIntroEvent(State::SHIELD_DESC);
    EXPECT_EQ(tutorial->CurrentState(), State::SHIELD_DESC);
    EXPECT_FALSE(animator->GetBool("SkipIntroTrigger"));
    EXPECT_GT(health->m_Health, 0.0f);

    MessageManagerScript::SkipIntroEvent(State::CINE_SHOW_INDICATORS);
    EXPECT_EQ(tutorial->CurrentState(), State::CINE_SHOW_INDICATORS);
    EXPECT_TRUE(animator->GetBool("SkipIntroTrigger"));
    EXPECT_LE(health->m_Health, 0.0f) << "the enemy's health heard the suicide message";
    // Each of the two skips raised one progression.
    EXPECT_EQ(progressions, 2);
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(this, 3);
}

TEST_F(CinematicsTest, IntroAnimationEventsPlaceTheRigAndAdvanceTheTutorial) {
    auto* tutorial = Tutorial(State::PVP_LEVEL_1);
    // The order matters, since AnimClipChangesState moves to the next entry. Two of the states are
    // given by number.
    for (State s : {State::PVP_LEVEL_1, static_cast<State>(101), State::VICTORY_2, static_cast<State>(212)})
        tutorial->tutorialSteps.emplace_back().state = s;
    auto* grandparent = GameObject::Create("Rig");
    auto* parent = GameObject::Create("Arm");
    // The camera's events move the object two levels up, so the test needs the full chain of rig,
    // arm and camera.
    parent->transform()->SetParent(grandparent->transform());
    auto* introCam = GameObject::Create("IntroCamera");
    introCam->transform()->SetParent(parent->transform());
    auto* vehicle = GameObject::Create("PlayerVehicle");
    // Both objects start inactive, so that the checks can see the events switch them on.
    vehicle->SetActive(false);
    auto* chopper = GameObject::Create("ChopperShot");
    chopper->SetActive(false);
    auto* intro = introCam->AddComponent<CameraIntroHandler>();
    intro->PlayerVehicleAnimation = vehicle;
    intro->ChopperShotAnimation = chopper;

    introCam->SendMessage("StartChopperShotAnimation");
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(-13, -2, -69));
    EXPECT_TRUE(chopper->activeSelf());
    introCam->SendMessage("PlayerVehicleEnters");
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(-107, -2, -147));
    EXPECT_TRUE(vehicle->activeSelf());
    introCam->SendMessage("SetParentPosition");
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(-18, 0, -95));
    introCam->SendMessage("OffsetParent", 1);
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(-18, 0, -95)) << "only index 0 moves";
    // Index 0 moves the rig and the vehicle together, and ResetParentPosition then puts both at
    // their resting places, which for the vehicle is not zero.
    introCam->SendMessage("OffsetParent", 0);
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(0, 0, -50));
    EXPECT_EQ(vehicle->transform()->localPosition(), Vector3(0.6f, 8.9f, -53.13f));
    introCam->SendMessage("ResetParentPosition");
    EXPECT_EQ(grandparent->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(vehicle->transform()->localPosition(), Vector3(4, 6.5f, 0.2f));

    introCam->SendMessage("CarrierBreifStage1");
    EXPECT_EQ(tutorial->CurrentState(), 101);
    // From 101 the next step in the list is VICTORY_2.
    introCam->SendMessage("AnimClipChangesState");
    EXPECT_EQ(tutorial->CurrentState(), State::VICTORY_2);
    // 212 follows in the list, yet the same event no longer advances from here.
    introCam->SendMessage("AnimClipChangesState");
    EXPECT_EQ(tutorial->CurrentState(), State::VICTORY_2) << "the victory step waits for its own trigger";
}

TEST_F(CinematicsTest, SmallHovrenComponents) {
    auto* spawn = GameObject::Create("PlayerSpawn");
    // The pitch of 10 has to survive while the yaw of 45 is replaced by 180.
    spawn->transform()->SetEulerAngles(Vector3(10, 45, 0));
    spawn->AddComponent<PlayerSpawnScript>();
    const Vector3 euler = spawn->transform()->eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 180.0f, 1e-3f);

    auto* hovren = GameObject::Create("Hovren");
    // Kept inactive until all three components are attached, so they start together. The 40 is a
    // value unlike the expected 100, which shows that the maximum was replaced.
    hovren->SetActive(false);
    auto* health = hovren->AddComponent<HealthScript>();
    health->m_HealthMax = 40.0f;
    hovren->AddComponent<PlayerHovrenUpgradeScript>();
    hovren->AddComponent<PlayerStatControllerScript>();
    hovren->SetActive(true);
    EXPECT_FLOAT_EQ(health->m_HealthMax, 100.0f);
    // RequireReceiver logs an error if no component handles the message, so a log without that
    // text proves there is a handler.
    hovren->SendMessage("OnStartFiringTarget", hovren, engine::SendMessageOptions::RequireReceiver);
    EXPECT_FALSE(Logged("has no receiver"));

    auto* cameras = GameObject::Create("Cameras")->AddComponent<CameraHandler>();
    // The static accessor returns the component just created, without any frame having to run
    // first.
    EXPECT_EQ(CameraHandler::Get(), cameras);
}

}  // namespace
