/*
 * Drives a wired-up aircraft through its vision, zoom, damage, mission-end, intro and
 * altitude-switch reactions. The fixture builds the scene with the aircraft inactive and
 * subscribes recorders to static event lists; most tests then call Fly to activate it and drop
 * what start-up raised. From there a test raises messages or calls the controller, runs frames of
 * a fixed length where time matters, and compares the recorded event names, clip start times and
 * component state. Clips are ended by ClipEnder, so waits are counted in frames against its one
 * second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "arsenal/HovrenAssemblyScript.h"
#include "audio/AudioController.h"
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "combat/special/JammerJeepFunctionality.h"
#include "combat/special/LookAtScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/VehicleLoadout.h"
#include "core/state/GlobalManager.h"
#include "engine/rendering/Shader.h"
#include "hud/status/HUDFPS.h"
#include "missions/CinematicController.h"
#include "missions/MissionVOManager.h"
#include "rendering/PostProcessingScriptable.h"
#include "rendering/ScanLineEffect.h"
#include "store/ObjectRotateScript.h"
#include "support/EngineTest.h"
#include "support/Printers.h"

namespace {

/// Ends a started clip a second later, as a clip's animation event would.
class ClipEnder : public engine::Behaviour {
public:
    // Runs as a coroutine on the cinematics object, so the second is measured in engine time and
    // passes only while a test runs frames.
    engine::Routine EndAfterASecond(CinematicController* cinematics, CinematicController::ClipID clip) {
        co_await engine::WaitForSeconds(1.0f);
        cinematics->EndCinematic(clip);
    }
};

ENGINE_COMPONENT(ClipEnder) {}

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using ClipID = CinematicController::ClipID;
using MissionState = MissionManagerScript::MissionState;

/// The Hovren with what its vision, damage and cinematic reactions reach: the level camera's vision
/// switch and post-processing, the pivot's scan lines, the unit identification camera, a cinematic player
/// whose clips last one second, and two weapons (the last, current one cannot zoom).
class HovrenReactionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        anchor = GameObject::Create("HovrenAnchor");
        anchor->SetTag("HovrenAnchor");
        rotator = anchor->AddComponent<ObjectRotateScript>();
        // At speed 0 an enabled rotator doesn't turn the anchor, so the frames a test runs don't
        // change the heading.
        rotator->m_orbitSpeed = 0.0f;
        anchor->transform()->SetLocalRotation(
            engine::Quaternion::identity());  // the rig reads headings from 0
        auto* aim = GameObject::Create("AimPoint");
        aim->transform()->SetPosition(Vector3(0, 0, 60));

        auto* levelCamera = GameObject::Create("LevelCamera");
        post = levelCamera->AddComponent<PostProcessingScriptable>();
        post->m_Material = &postMaterial;
        vision = levelCamera->AddComponent<VisionModeController>();
        auto* cineObject = GameObject::Create("Cinematics");
        cinematics = cineObject->AddComponent<CinematicController>();
        // Each clip ends a second after it starts, as the content's clip animations do.
        auto* clipTemplate = GameObject::Create("Clip");
        for (auto clip : {ClipID::PVE_INTRO, ClipID::WIN, ClipID::LOSE, ClipID::HA_TO_LA}) {
            auto& config = cinematics->m_CinematicConfig.emplace_back();
            config.m_ClipID = clip;
            config.m_ClipTemplate = clipTemplate;
        }
        auto* ender = cineObject->AddComponent<ClipEnder>();
        CinematicController::CinematicStartEventList.Subscribe(this, 4, [this, ender](ClipID c) {
            ender->StartCoroutine(ender->EndAfterASecond(cinematics, c));
        });
        CinematicController::CinematicStartEventList.Subscribe(this, 1, [this](ClipID c) {
            clips.push_back({c, engine::Time::time()});
        });

        hovren = GameObject::Create("Hovren");
        // Inactive until a test activates it, so no aircraft component wakes before the references
        // below are set.
        hovren->SetActive(false);
        hovren->SetTag("Hovren");
        hovren->SetLayer(13);
        hovren->transform()->SetParent(anchor->transform(), false);
        health = hovren->AddComponent<HealthScript>();
        controller = hovren->AddComponent<PlayerHovrenControllerScript>();
        hovren->AddComponent<PlayerWeaponControllerScript>();
        auto* pivot = GameObject::Create("MainCamera");
        pivot->transform()->SetParent(hovren->transform(), false);
        pivot->AddComponent<engine::Camera>();
        pivot->AddComponent<LookAtScript>()->m_LookTargetRef = aim;
        scanLines = pivot->AddComponent<ScanLineEffect>();
        identCamera = GameObject::Create("IdentCamera")->AddComponent<engine::Camera>();

        zoomProfile = AddWeapon("Cannon", true);
        plainProfile = AddWeapon("Gun", false);
        controller->m_CameraRef = pivot;
        controller->m_CameraTargetRef = aim;
        controller->m_ScanLineEffect = scanLines;
        controller->m_VisionModeController = vision;
        controller->m_CinematicController = cinematics;
        controller->m_IngameUnitIdentCamera = identCamera;
        controller->BaseAltitude = 60;
        // Slot order matters: the last slot is current after start-up, so tests begin with the
        // gun, and SelectWeapon(0) reaches the cannon that can zoom.
        controller->m_WeaponList = {zoomProfile->gameObject(), plainProfile->gameObject()};

        Record(MM::PlayerFLIROnEventList, "FLIR on");
        Record(MM::PlayerFLIROffEventList, "FLIR off");
        Record(MM::PlayerZOOMOnEventList, "zoom on");
        // This event carries a flag, so it can't go through Record. The flag is kept in the text
        // to tell a silent zoom off from an audible one.
        MM::PlayerZOOMOffEventList.Subscribe(
            this, 2, [this](bool sound) { events.push_back(sound ? "zoom off" : "zoom off silent"); });
        Record(MM::PlayerZOOMDisableEventList, "zoom disable");
        Record(MM::PlayerTakeDamageEventList, "damage");
        Record(MM::PlayerStopFiringWeaponEventList, "stop firing");
        MM::JammerHUDVisibilityEventList.Subscribe(
            this, 3, [this](bool shown, const std::vector<JammerJeepFunctionality::ItemsToJam>&) {
                events.push_back(shown ? "HUD shown" : "HUD hidden");
            });
    }
    // The event lists are static and outlive the fixture. A handler left behind would call into a
    // destroyed object when a later test raises the event.
    void TearDown() override {
        CinematicController::CinematicStartEventList.Unsubscribe(this, 1);
        CinematicController::CinematicStartEventList.Unsubscribe(this, 4);
        for (int tag = 1; tag <= 12; ++tag) {
            MM::PlayerZOOMOffEventList.Unsubscribe(this, tag);
            MM::JammerHUDVisibilityEventList.Unsubscribe(this, tag);
        }
        for (auto* e : recorded) e->Unsubscribe(this, 10);
        testsupport::EngineTest::TearDown();
    }
    // Logs one name for each raise, so events keeps the order in which different messages came.
    // The event's address is stored for TearDown, which removes tag 10 from each stored event.
    void Record(engine::Event<>& event, std::string name) {
        event.Subscribe(this, 10, [this, name] { events.push_back(name); });
        recorded.push_back(&event);
    }
    // The weapon is parented to the inactive aircraft before its components are added, so they
    // don't wake until the aircraft is activated.
    HovrenWeaponScript* AddWeapon(const std::string& name, bool canZoom) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(hovren->transform(), false);
        go->AddComponent<WeaponScript>();
        auto* profile = go->AddComponent<HovrenWeaponScript>();
        profile->m_CanZoomIn = canZoom;
        return profile;
    }
    /// Activates the aircraft, runs its first frame and ends the intro clip the cinematic flag waits for.
    void Fly() {
        hovren->SetActive(true);
        Frames(1, 0.02);
        cinematics->EndCinematic();
        // Messages raised while starting up are dropped, so a test can compare the whole list with
        // what its own actions raised. The clip list is not cleared.
        events.clear();
    }
    static bool Keyword(const char* keyword) { return engine::Shader::IsKeywordEnabled(keyword); }

    GameObject* anchor = nullptr;
    GameObject* hovren = nullptr;
    ObjectRotateScript* rotator = nullptr;
    engine::Material postMaterial{engine::Shader::Find("Hidden/PostProcessing")};
    PostProcessingScriptable* post = nullptr;
    VisionModeController* vision = nullptr;
    CinematicController* cinematics = nullptr;
    HealthScript* health = nullptr;
    PlayerHovrenControllerScript* controller = nullptr;
    ScanLineEffect* scanLines = nullptr;
    engine::Camera* identCamera = nullptr;
    HovrenWeaponScript* zoomProfile = nullptr;
    HovrenWeaponScript* plainProfile = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Event<>*> recorded;
    std::vector<std::pair<ClipID, float>> clips;
};

// Each row pairs a method that installs a vision with the shader keyword it should switch on. Two
// presses per row go to that vision and back. The first raises "FLIR off" and leaves
// CurrentFLIRState false although the special vision is then shown, so the event's name can't be
// read as the vision's state.
TEST_F(HovrenReactionsTest, VisionTogglePairsTheThermalEventWithTheAircraftsSpecialVision) {
    const std::vector<std::pair<void (PlayerHovrenControllerScript::*)(float), const char*>> mods = {
        {&PlayerHovrenControllerScript::ActivateNightVision, "NIGHTVISION"},
        {&PlayerHovrenControllerScript::ActivateThermalVision, "HEATVISION"},
        {&PlayerHovrenControllerScript::ActivateFLIR, "FLIR"},
        {&PlayerHovrenControllerScript::ActivateFLIRBlack, "FLIR_BLACK"},
        {&PlayerHovrenControllerScript::TestModFucntion, "SIMPLE_MODE"}};  // no vision mod
    Fly();
    // Through a local: GCC 12's vptr check misreads the fixture's `this` in a member-pointer call on a
    // member.
    PlayerHovrenControllerScript* const aircraft = controller;
    for (const auto& [mod, keyword] : mods) {
        // Clears the choice of the row before, so that the keyword seen next comes from this row's
        // method.
        aircraft->m_CurrentVisionMode = EVisionModes::Simple_Mode;
        (aircraft->*mod)(1.0f);
        events.clear();
        MM::PlayerToggleFLIREvent();
        EXPECT_TRUE(Keyword(keyword)) << keyword;
        EXPECT_FALSE(controller->m_IsNormalVision);
        EXPECT_FALSE(controller->CurrentFLIRState());
        MM::PlayerToggleFLIREvent();
        EXPECT_TRUE(Keyword("SIMPLE_MODE")) << keyword;
        // Back in normal vision the row's keyword must be off. The SIMPLE_MODE row is let through,
        // as its keyword is the normal one.
        EXPECT_TRUE(std::string(keyword) == "SIMPLE_MODE" || !Keyword(keyword)) << keyword;
        EXPECT_EQ(events, (std::vector<std::string>{"FLIR off", "FLIR on"})) << keyword;
    }
    // Five rows with two presses each, one log line a press.
    EXPECT_EQ(CountLogged("OnPlayerToggleFLIR"), 10);
}

TEST_F(HovrenReactionsTest, ZoomFollowsTheWeaponAndEveryWeaponSelectionResetsIt) {
    Fly();  // the last slot, the gun that cannot zoom, is current
    const float gunFov = controller->m_DesiredFov;
    MM::PlayerToggleZOOMEvent();
    EXPECT_FALSE(controller->CurrentZoomState());
    EXPECT_TRUE(events.empty()) << "a weapon that cannot zoom raises nothing";
    EXPECT_FLOAT_EQ(controller->m_DesiredFov, gunFov);

    controller->SelectWeapon(0);
    EXPECT_EQ(events, std::vector<std::string>{"zoom off silent"});
    events.clear();
    MM::PlayerToggleZOOMEvent();
    EXPECT_TRUE(controller->CurrentZoomState());
    EXPECT_FLOAT_EQ(controller->m_DesiredFov, controller->m_ZoomFOV);
    EXPECT_FLOAT_EQ(controller->m_DragSpeed, controller->m_ZoomDragSpeed);
    // Off and on again, so the next selection happens while zoomed. With the press before, this
    // accounts for the first three entries compared below; selecting the gun adds "zoom disable".
    MM::PlayerToggleZOOMEvent();
    MM::PlayerToggleZOOMEvent();
    controller->SelectWeapon(1);  // selecting while zoomed
    EXPECT_FALSE(controller->CurrentZoomState());
    EXPECT_FLOAT_EQ(controller->m_DesiredFov, gunFov);
    EXPECT_EQ(events, (std::vector<std::string>{"zoom on", "zoom off", "zoom on", "zoom disable"}));
}

TEST_F(HovrenReactionsTest, TwoQuickHitsFlickerTheHackEffectFourTimesAndLeaveItAsItWas) {
    int switches = 0;
    // Read before any hit, so the switch made by the first hit counts. Four switches are on, off,
    // on, off, an even number that brings the effect back to where it began.
    bool last = post->m_bHacker;
    Fly();
    std::vector<std::string> stats;
    // The handler refers to local variables, so it must be removed before the test returns, and
    // TearDown doesn't cover it. The value is cut to a whole number, so 7.0 is kept as
    // "DamageTaken=7".
    MM::SetStatEventList.Subscribe(this, 4, [&](const std::string& k, float v) {
        stats.push_back(k + "=" + std::to_string(static_cast<int>(v)));
    });
    health->DamageTakenEventList.Raise(0.9f);
    health->ActualDamageTakenEventList.Raise(7.0f, 3.0f);
    EXPECT_TRUE(scanLines->scratch);
    EXPECT_TRUE(post->m_bHacker);
    for (int i = 0; i < 10; ++i) {  // second hit 0.2 s later, then 0.6 s more
        if (i == 2) health->DamageTakenEventList.Raise(0.8f);
        // Checked before and after the frame: a hit switches the effect on at once, outside the
        // frame, while the effect goes off during one.
        if (post->m_bHacker != last) ++switches, last = post->m_bHacker;
        Frames(1, 0.1);
        if (post->m_bHacker != last) ++switches, last = post->m_bHacker;
    }
    MM::SetStatEventList.Unsubscribe(this, 4);
    EXPECT_EQ(switches, 4);
    EXPECT_FALSE(post->m_bHacker);
    EXPECT_TRUE(scanLines->scratch) << "the static stays for the rest of the level";
    EXPECT_EQ(std::count(events.begin(), events.end(), "damage"), 2);
    EXPECT_EQ(stats, std::vector<std::string>{"DamageTaken=7"});
}

struct MissionEndCase {
    MissionState state;
    ClipID clip;  ///< NONE: no clip
    float delay;  ///< seconds after the end event
};

// GoogleTest finds this function through the type's namespace and uses it to describe a failing
// case; without it the struct would be printed as bytes.
void PrintTo(const MissionEndCase& c, std::ostream* os) {
    *os << testsupport::EnumText(c.state) << " plays " << testsupport::EnumText(c.clip) << " after "
        << c.delay << " s";
}

class HovrenMissionEndTest : public HovrenReactionsTest,
                             public ::testing::WithParamInterface<MissionEndCase> {};

TEST_P(HovrenMissionEndTest, EndLeavesThePlayerLayerShowsNormalVisionAndPlaysTheStatesClip) {
    const auto& c = GetParam();
    Fly();
    // A special vision is put in place by hand, so the return to normal checked below is a change
    // and not the starting state.
    vision->m_visionMode = EVisionModes::FLIR;
    controller->m_IsNormalVision = false;
    const float endedAt = engine::Time::time();
    MM::MissionEndEvent(c.state);
    EXPECT_EQ(hovren->layer(), 0);
    EXPECT_FALSE(identCamera->enabled());
    EXPECT_EQ(vision->m_visionMode, EVisionModes::Simple_Mode);
    // A losing clip starts inside the event call, so the flag is already true here. A winning clip
    // is still two seconds away and a killed aircraft gets none, so both find the flag as set
    // above.
    EXPECT_EQ(controller->m_IsNormalVision, c.clip == ClipID::LOSE)
        << "the end leaves the flags alone; a clip started at once shows normal vision";
    // 150 frames of 0.02 s are 3 s, enough for the 2 s delay of a win and for an unwanted second
    // clip to show up.
    Frames(150, 0.02);
    if (c.clip == ClipID::NONE) {
        EXPECT_TRUE(clips.empty());
        return;
    }
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].first, c.clip);
    // The tolerance is one and a half frames, as a delayed clip starts on a frame step of 0.02 s.
    EXPECT_NEAR(clips[0].second - endedAt, c.delay, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    States, HovrenMissionEndTest,
    ::testing::Values(MissionEndCase{MissionState::Completed, ClipID::WIN, 2.0f},
                      MissionEndCase{MissionState::Completed_Survival, ClipID::WIN, 2.0f},
                      MissionEndCase{MissionState::Failed_TimeExpired, ClipID::LOSE, 0.0f},
                      MissionEndCase{MissionState::Failed_ProjFired, ClipID::LOSE, 0.0f},
                      MissionEndCase{MissionState::Failed_HovrenKilled, ClipID::NONE, 0.0f}),
    [](const ::testing::TestParamInfo<MissionEndCase>& info) {
        return testsupport::EnumName(info.param.state);
    });

TEST_F(HovrenReactionsTest, TheHealthShowsAsANumberOnTheGameManagersOverlay) {
    Fly();
    controller->ShowPlayerHealth();  // no game manager: nothing to show it on
    auto* gm = GameObject::Create("GlobalManager");
    gm->AddComponent<GlobalManager>();
    auto* overlay = gm->AddComponent<HUDFPS>();
    // The number is written without trailing zeros: 800.0 gives "800" and 799.5 keeps its half.
    for (const auto& [value, text] : {std::pair{800.0f, "800"}, {799.5f, "799.5"}, {0.25f, "0.25"}}) {
        health->m_Health = value;
        controller->ShowPlayerHealth();
        EXPECT_EQ(overlay->sFPS, text) << value;
    }
}

TEST_F(HovrenReactionsTest, IntroClipEndRestartsTheOrbitAndShowsTheHud) {
    // Fly isn't used here because it ends the cinematic state itself, and this test has to watch
    // the clip do that.
    hovren->SetActive(true);
    Frames(1, 0.02);
    EXPECT_FALSE(identCamera->enabled());
    rotator->SetEnabled(false);
    cinematics->StartCinematic(ClipID::PVE_INTRO);
    EXPECT_TRUE(Logged("Cinematic started"));
    events.clear();
    // 60 frames are 1.2 s, a little over the second after which ClipEnder ends the clip.
    Frames(60, 0.02);
    EXPECT_TRUE(rotator->enabled());
    EXPECT_TRUE(identCamera->enabled());
    EXPECT_EQ(events, std::vector<std::string>{"HUD shown"});
}

/// The game state with a high- and a low-altitude aircraft equipped.
class HovrenSwitchTest : public HovrenReactionsTest {
protected:
    // Called before Fly, so the aircraft starts with a profile. lastUsed decides the direction of
    // the switch: from HIGHALTITUDE to LOWALITITUDE or the reverse.
    void Equip(eVehicleType lastUsed) {
        global = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        global->m_playerProfile = std::make_shared<PlayerProfile>();
        auto ha = std::make_shared<VehicleLoadout>();
        ha->VehicleKey = "veh_high1";
        auto la = std::make_shared<VehicleLoadout>();
        la->VehicleKey = "veh_low1";
        global->m_playerProfile->SetEquippedHAVehicle(ha);
        global->m_playerProfile->SetEquippedLAVehicle(la);
        global->m_playerProfile->SetLastUsedVehicleType(lastUsed);
        MM::PVPVehicleAlterdEventList.Subscribe(this, 5, [this](eVehicleType t) { altered.push_back(t); });
    }
    void TearDown() override {
        MM::PVPVehicleAlterdEventList.Unsubscribe(this, 5);
        HovrenReactionsTest::TearDown();
    }
    GlobalManager* global = nullptr;
    std::vector<eVehicleType> altered;
};

TEST_F(HovrenSwitchTest, ShieldForcesTheLowAltitudeAircraftThroughTheSwitchClip) {
    Equip(eVehicleType::HIGHALTITUDE);
    Fly();
    controller->m_LastDragPos = Vector3(0.3f, 0.4f, 0);
    MM::PlayerToggleFLIREvent();  // special vision shown when the shield strikes
    events.clear();
    MM::LowerVehicleAltitude();
    // 124 frames of 0.02 s are 2.48 s, just short of the 2.5 s wait; the two frames after them
    // bring it to 2.52 s.
    Frames(124, 0.02);
    EXPECT_TRUE(clips.empty()) << "nothing for 2.5 s";
    Frames(2, 0.02);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].first, ClipID::HA_TO_LA);
    EXPECT_EQ(events, (std::vector<std::string>{"stop firing", "HUD hidden"}));
    EXPECT_FALSE(identCamera->enabled());
    events.clear();

    Frames(55, 0.02);  // the clip lasts 1 s
    EXPECT_EQ(global->GetLastUsedVehicleType(), eVehicleType::LOWALITITUDE);
    EXPECT_EQ(altered, std::vector<eVehicleType>{eVehicleType::LOWALITITUDE});
    EXPECT_TRUE(identCamera->enabled());
    EXPECT_EQ(controller->m_LastDragPos, Vector3(0, 0, 0));
    EXPECT_TRUE(controller->m_IsNormalVision);
    EXPECT_TRUE(Keyword("SIMPLE_MODE"));
    // Counted, not compared as a whole list, so other messages raised during the switch don't
    // matter.
    EXPECT_EQ(std::count(events.begin(), events.end(), "FLIR on"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "HUD shown"), 1);

    events.clear();
    MM::PlayerToggleFLIREvent();  // the first press after the switch shows the special vision again
    // In the vision toggle test the press that shows the special vision raises "FLIR off". After a
    // switch it comes with "FLIR on".
    EXPECT_EQ(events, std::vector<std::string>{"FLIR on"});
    EXPECT_FALSE(controller->m_IsNormalVision);
}

TEST_F(HovrenSwitchTest, SwitchFromTheLowAltitudeAircraftEquipsTheHighAltitudeOne) {
    Equip(eVehicleType::LOWALITITUDE);
    Fly();
    MM::LowerVehicleAltitude();
    // The same event leads to the high-altitude aircraft here, whatever its name says. The 200
    // frames are 4 s, longer than the 3.5 s that the other direction takes with its 2.5 s wait and
    // 1 s clip.
    Frames(200, 0.02);
    EXPECT_EQ(global->GetLastUsedVehicleType(), eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(altered, std::vector<eVehicleType>{eVehicleType::HIGHALTITUDE});
}

}  // namespace
