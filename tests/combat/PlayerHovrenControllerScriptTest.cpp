/*
 * Flies a hand-built aircraft rig through simulated frames and checks how it aims, paints targets,
 * fires, moves its camera, throws flares, hides, takes its loadout and follows the tutorial. The
 * fixture assembles the rig around an inactive aircraft, so a test can still change components and
 * settings before Fly activates it and runs the first frame. From there most tests raise input
 * through the message manager's static events and step time with Frames, usually 0.02 s each.
 * Results are read straight from the public fields of the controller, weapons and HUD, and from
 * the list of shots that both mounted weapons write to. Handlers that capture a test's local
 * variables have to be unsubscribed before they can run again without those variables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arsenal/HovrenAssemblyScript.h"
#include "arsenal/VehicleData.h"
#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/InputGuideProjScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerProjLeadScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/special/LookAtScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/InputDriver.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/TutorialManager.h"
#include "store/ObjectRotateScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

/// The Hovren rig of a level, built in code: anchor, aircraft at (0, 60, -80) with its camera looking at the
/// aim point on the ground, a salvo weapon (clip 3) and a plain button weapon.
class HovrenRigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        ground = GameObject::Create("Ground");
        ground->SetLayer(Layer("Ground"));
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height at
        // which the aim test expects the aim to stay.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3000, 1, 3000));

        anchor = GameObject::Create("HovrenAnchor");
        anchor->SetTag("HovrenAnchor");
        anchor->AddComponent<ObjectRotateScript>()->m_orbitSpeed = 0.0f;
        anchor->transform()->SetLocalRotation(
            engine::Quaternion::identity());  // the rig reads headings from 0
        aim = GameObject::Create("AimPoint");
        aim->transform()->SetPosition(Vector3(0, 0, 60));

        hovren = GameObject::Create("Hovren");
        // Kept inactive while it is put together, so the components, references and per-test
        // settings are in place before the aircraft runs. Fly is what switches it on.
        hovren->SetActive(false);
        hovren->SetTag("Hovren");
        hovren->SetLayer(Layer("TeamHovren"));
        hovren->transform()->SetParent(anchor->transform(), false);
        hovren->transform()->SetLocalPosition(Vector3(0, 0, -80));
        controller = hovren->AddComponent<PlayerHovrenControllerScript>();
        weapons = hovren->AddComponent<PlayerWeaponControllerScript>();

        auto* pivot = GameObject::Create("MainCamera");
        pivot->SetTag("MainCamera");
        pivot->transform()->SetParent(hovren->transform(), false);
        camera = pivot->AddComponent<engine::Camera>();
        pivot->AddComponent<LookAtScript>()->m_LookTargetRef = aim;

        salvo = AddWeapon("Salvo", 3);
        salvoProfile = salvo->gameObject()->AddComponent<HovrenWeaponScript>();
        salvoProfile->m_FireOnHold = true;
        salvoProfile->m_SalvoOnRelease = true;
        gun = AddWeapon("Gun", 0);
        gunProfile = gun->gameObject()->AddComponent<HovrenWeaponScript>();

        controller->m_CameraRef = pivot;
        controller->m_CameraTargetRef = aim;
        controller->BaseAltitude = 60;
        // The order here is the slot number used by the select event: 0 picks the salvo weapon, 1
        // the gun.
        controller->m_WeaponList = {salvo->gameObject(), gun->gameObject()};
    }
    // The handlers under these two numbers are added by single tests and write to their local
    // vectors, which no longer exist at this point. They are therefore dropped before the base
    // tear-down; in tests that never subscribed the calls find nothing to remove.
    void TearDown() override {
        MM::InputDragWaitOverrideEventList.Unsubscribe(this, 1);
        MM::StealthVisibility.Unsubscribe(this, 5);
        testsupport::EngineTest::TearDown();
    }

    // Builds a weapon as a child of the aircraft and hooks its fired event to the shared shot
    // list. Since both weapons report there, a check on the list also proves that the other weapon
    // stayed silent.
    WeaponScript* AddWeapon(const std::string& name, int clip) {
        auto* go = GameObject::Create(name);
        go->SetLayer(Layer("TeamHovren"));
        go->transform()->SetParent(hovren->transform(), false);
        auto* w = go->AddComponent<WeaponScript>();
        w->m_ClipSize = clip;
        // Half a second is 25 frames of 0.02 s; the frame counts in the salvo tests are chosen
        // around this value.
        w->m_RateOfFire = 0.5f;
        w->WeaponFiredEventList.Subscribe(this, 2, [this, w](GameObject*) {
            shots.push_back(w->m_Target ? w->m_Target->name() : std::string("-"));
        });
        return w;
    }
    // Makes an enemy that can be painted. With a box 2 high, a unit placed at y = 1 stands exactly
    // on the ground.
    GameObject* Unit(const std::string& name, const Vector3& at, const char* tag = "Vehicle") {
        auto* u = GameObject::Create(name);
        u->SetTag(tag);
        u->SetLayer(Layer("TeamEnemy"));
        u->transform()->SetPosition(at);
        u->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 2, 4));
        // Locked reads this component without a null check, so it may be asked only about objects
        // made here.
        u->AddComponent<LockedByWeaponScript>();
        return u;
    }
    /// Activates the aircraft and runs its first frame (the last weapon slot, the gun, is then current).
    void Fly() {
        hovren->SetActive(true);
        Frames(1, 0.02);
    }
    Vector3 OnScreen(GameObject* go) const { return camera->WorldToScreenPoint(go->transform()->position()); }
    Vector3 OnScreen(const Vector3& p) const { return camera->WorldToScreenPoint(p); }
    // Raises one hold event per frame, 0.06 s in all by default. The screen point is worked out
    // once by the caller and stays fixed, even if the view turns during these frames.
    void Hold(const Vector3& screen, int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            MM::InputTouchHoldEvent(1, screen);
            Frames(1, 0.02);
        }
    }
    // Names in painting order, with repeats kept, because one unit may be marked more than once.
    // An entry whose object is gone shows as "?" instead of being dropped, so the count stays
    // right.
    std::vector<std::string> Painted() const {
        std::vector<std::string> names;
        for (auto& t : salvoProfile->m_SalvoTargetList) names.push_back(t ? t->name() : "?");
        return names;
    }
    static bool Locked(GameObject* u) { return u->GetComponent<LockedByWeaponScript>()->IsLocked(); }

    GameObject* ground = nullptr;
    GameObject* anchor = nullptr;
    GameObject* aim = nullptr;
    GameObject* hovren = nullptr;
    engine::Camera* camera = nullptr;
    PlayerHovrenControllerScript* controller = nullptr;
    PlayerWeaponControllerScript* weapons = nullptr;
    WeaponScript* salvo = nullptr;
    HovrenWeaponScript* salvoProfile = nullptr;
    WeaponScript* gun = nullptr;
    HovrenWeaponScript* gunProfile = nullptr;
    // Target names in firing order for both weapons; "-" stands for a shot without a target.
    std::vector<std::string> shots;
};

// ---- aim -------------------------------------------------------------------------------------------------

TEST_F(HovrenRigTest, TheAimNeverLeavesTheRadiusHoweverFarTheDragGoes) {
    Fly();
    const Vector3 centre(960, 540, 0);
    const Vector3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0.7f, -0.7f, 0}};
    for (const Vector3& dir : directions) {
        // Each leg starts with the view back on the point ahead.
        controller->m_DesiredCameraTargetPos = Vector3(0, 0, 60);
        // A drag start brings the current and last drag positions together, so the glide left over
        // from the previous direction does not leak into this one.
        MM::InputDragStartEvent(0, centre);
        Frames(3, 0.02);
        float farthest = 0.0f;
        for (int i = 0; i < 400; ++i) {
            // The finger starts 100000 pixels out and moves another 1000 each frame, reaching
            // 499000 on the last one. The drag gap is thus fed anew throughout the 8 seconds and
            // cannot simply fade out before the edge is reached.
            MM::InputDragEvent(0, centre + dir * (100000.0f + 1000.0f * i));
            Frames(1, 0.02);
            const Vector3 p = aim->transform()->position();
            // Keeps the largest distance of this leg, so the bound below covers each frame so far,
            // and the check after the loop can tell whether the edge was reached at all.
            farthest = std::max(farthest, Vector3::Distance(p, anchor->transform()->position()));
            ASSERT_NEAR(p.y, 0.0f, 1e-3f) << "the aim stays on the ground";
            ASSERT_LE(farthest, 500.0f + 1e-2f) << "direction " << dir.ToString() << " frame " << i;
        }
        // Dragging down pulls the aim under the aircraft, where the view turns over; the others reach the
        // edge.
        if (dir.y >= 0) {
            EXPECT_NEAR(farthest, 500.0f, 0.5f) << "the drag took the aim to the circle, " << dir.ToString();
        }
    }
}

TEST_F(HovrenRigTest, TheAimGlidesAfterTheFingerStopsAndANewDragDoesNotJump) {
    Fly();
    MM::InputDragStartEvent(0, Vector3(960, 540, 0));
    MM::InputDragEvent(0, Vector3(1060, 540, 0));
    const float dt = 0.02f;
    // The gap between the two drag positions is what is left to glide. It is read from the
    // controller rather than assumed, so the loop tests only how it shrinks.
    float gap = controller->m_DragPos.x - controller->m_LastDragPos.x;
    for (int i = 0; i < 5; ++i) {
        Frames(1, dt);
        const float next = controller->m_DragPos.x - controller->m_LastDragPos.x;
        // Each frame removes 2.5 * 0.02 = 5 % of what is left: a gap of 100 becomes 95, then
        // 90.25.
        EXPECT_NEAR(next, gap * (1.0f - 2.5f * dt), 1e-5f);
        gap = next;
    }
    // After five frames about 77 % of the first gap is still open, so the aim is still gliding
    // when the new drag begins.
    const Vector3 before = controller->m_DesiredCameraTargetPos;
    EXPECT_NE(before, Vector3(0, 0, 60)) << "the finger turned the view";
    // The new finger lands 860 pixels to the left of the old one. If the start event moved only
    // one of the two positions, that distance would count as a drag and swing the view.
    MM::InputDragStartEvent(0, Vector3(200, 900, 0));
    EXPECT_EQ(controller->m_DragPos, controller->m_LastDragPos);
    Frames(1, dt);
    EXPECT_EQ(controller->m_DesiredCameraTargetPos, before) << "a new drag start does not move the aim";
}

// ---- painting and salvo ----------------------------------------------------------------------------------

TEST_F(HovrenRigTest, PaintingWithAClipOfThreeMarksFirstSecondFirstAndRefusesAFourth) {
    auto* a = Unit("A", Vector3(-12, 1, 60));
    auto* b = Unit("B", Vector3(12, 1, 60));
    Fly();
    MM::PlayerSelectWeaponEvent(0);
    ASSERT_EQ(weapons->GetWeaponRef(), salvo->gameObject());
    // Going to B and back makes A markable again, so the list grows to A, B, A. That fills the
    // clip of 3, and the last hold, on B, has to leave the list unchanged.
    Hold(OnScreen(a));
    Hold(OnScreen(b));
    Hold(OnScreen(a));
    Hold(OnScreen(b));
    EXPECT_EQ(Painted(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_TRUE(Locked(a));
    EXPECT_TRUE(Locked(b));

    // The fire button launches the salvo: one shot now, the next after the rate of fire, first painted first.
    MM::PlayerFireWeaponEvent();
    // No frame has run since the button event, so the first shot is fired within the event itself
    // and not on the next update.
    EXPECT_EQ(shots, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(salvoProfile->m_IsFiring);
    // 20 frames are 0.4 s, short of the 0.5 s rate of fire. Six more make 0.52 s and release the
    // second shot, and the 26 after that reach 1.04 s, past the third.
    Frames(20, 0.02);
    EXPECT_EQ(shots, (std::vector<std::string>{"A"})) << "not before the rate of fire";
    Frames(6, 0.02);
    EXPECT_EQ(shots, (std::vector<std::string>{"A", "B"}));
    Frames(26, 0.02);
    EXPECT_EQ(shots, (std::vector<std::string>{"A", "B", "A"}));
    // Once the last mark is used up, the list, the firing flag and the repeating call must all be
    // cleared, or the next salvo would start from leftovers.
    EXPECT_TRUE(Painted().empty());
    EXPECT_FALSE(salvoProfile->m_IsFiring);
    EXPECT_FALSE(controller->IsInvoking("FireSingleSalvo"));
}

TEST_F(HovrenRigTest, AFingerBackFromEmptyGroundPaintsTheSameUnitAgainButNotThroughABuilding) {
    auto* a = Unit("A", Vector3(-12, 1, 60));
    auto* hidden = Unit("Hidden", Vector3(30, 1, 60));
    auto* wall = GameObject::Create("Wall");
    wall->SetLayer(Layer("Building"));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(12, 30, 2));
    // Halfway from the camera at (0, 60, -80) to the unit at (30, 1, 60) is (15, 30.5, -10). The
    // wall spans x 9 to 21 there, while the line to A passes at x = -6 and stays free.
    wall->transform()->SetPosition(Vector3(30 * 0.5f, 30, -10));  // on the camera's line to the hidden unit
    Fly();
    MM::PlayerSelectWeaponEvent(0);
    // Only a building between camera and unit keeps it from being painted.
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(OnScreen(hidden));
    // Proves that the wall really stands on the ray before the empty list below is put down to it.
    // The shift turns the layer number into the bit mask the ray cast takes.
    ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 2500, 1 << Layer("Building")));
    Hold(OnScreen(hidden));
    EXPECT_TRUE(Painted().empty());
    Hold(OnScreen(a));
    Hold(OnScreen(a));
    EXPECT_EQ(Painted(), (std::vector<std::string>{"A"})) << "resting on the unit paints it once";
    // Without this stretch away from A, the next hold would just be more resting on the same unit
    // and would add no second mark.
    Hold(OnScreen(Vector3(-200, 0, 200)), 18);  // 0.36 s on empty ground
    Hold(OnScreen(a));
    EXPECT_EQ(Painted(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(HovrenRigTest, ADragStartingOnAUnitBecomesPaintingOnlyWithinTheOverrideTime) {
    auto* a = Unit("A", Vector3(-12, 1, 60));
    std::vector<bool> overrides;
    // The handler writes to a local vector, so TearDown removes it again under the same owner and
    // number.
    MM::InputDragWaitOverrideEventList.Subscribe(this, 1, [&](bool cancel) { overrides.push_back(cancel); });
    Fly();
    MM::PlayerSelectWeaponEvent(0);
    MM::InputDragStartEvent(0, OnScreen(a));
    // 5 frames put the drag 0.1 s after its start, inside the override time; the 15 frames further
    // down put it at 0.3 s, outside. The limit itself lies somewhere between the two.
    Frames(5, 0.02);
    MM::InputDragEvent(0, OnScreen(a));
    EXPECT_EQ(overrides, std::vector<bool>{true});
    // Equal positions mean no gap is left to glide, so the view holds still while the finger goes
    // over to painting.
    EXPECT_EQ(controller->m_LastDragPos, controller->m_DragPos) << "the aim stops";

    overrides.clear();
    MM::InputDragStartEvent(0, OnScreen(a));
    Frames(15, 0.02);
    MM::InputDragEvent(0, OnScreen(a));
    EXPECT_TRUE(overrides.empty()) << "0.3 s after the drag start the drag keeps moving the aim";
}

TEST_F(HovrenRigTest, AnEmptySalvoDoesNothingAndSwitchingWeaponsCancelsASalvo) {
    auto* a = Unit("A", Vector3(-12, 1, 60));
    auto* b = Unit("B", Vector3(12, 1, 60));
    Fly();
    MM::PlayerSelectWeaponEvent(0);
    // Nothing is painted yet. The button must not set the firing flag either, since no shot would
    // follow to clear it.
    MM::PlayerFireWeaponEvent();
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(salvoProfile->m_IsFiring);

    Hold(OnScreen(a));
    Hold(OnScreen(b));
    MM::PlayerFireWeaponEvent();
    ASSERT_EQ(shots, std::vector<std::string>{"A"});
    // Changes weapon while B is still waiting for its shot, which is the moment a stale salvo
    // could go on firing.
    MM::PlayerSelectWeaponEvent(1);
    EXPECT_TRUE(Painted().empty());
    EXPECT_FALSE(salvoProfile->m_IsFiring);
    EXPECT_FALSE(controller->IsInvoking("FireSingleSalvo"));
    // 1.2 s is more than two firing intervals, so a shot that survived the switch would have
    // appeared by now. The wait also covers the delay with which a marker unlocks.
    Frames(60, 0.02);
    EXPECT_EQ(shots, std::vector<std::string>{"A"});
    EXPECT_FALSE(Locked(b)) << "the painted unit's marker is cleared (markers unlock after a short delay)";
}

TEST_F(HovrenRigTest, TheFireButtonFiresAButtonWeaponAndTouchWeaponsOnlyFromHolds) {
    Fly();
    ASSERT_EQ(weapons->GetWeaponRef(), gun->gameObject());
    MM::PlayerFireWeaponEvent();
    EXPECT_EQ(shots.size(), 1u);
    gunProfile->m_FireOnTouch = true;
    MM::PlayerFireWeaponEvent();
    // 0.8 s outlasts the 0.5 s rate of fire, so a late shot would show up here, and the gun is
    // ready again for the hold below.
    Frames(40, 0.02);
    EXPECT_EQ(shots.size(), 1u) << "a touch-aimed weapon ignores the fire button";
    gunProfile->m_FireOnTouch = false;
    gunProfile->m_FireOnHold = true;
    // A single hold event with a single frame, so exactly one shot may be added.
    Hold(Vector3(960, 540, 0), 1);
    EXPECT_EQ(shots.size(), 2u) << "a hold weapon fires at the point under the finger";
    EXPECT_TRUE(gunProfile->m_IsFiring);
}

TEST_F(HovrenRigTest, TheCriticalRollFollowsTheChanceAndThePermission) {
    Fly();
    struct Case {
        float chance;
        bool allowed;
        int expected;  // of 200 rolls
    } cases[] = {{0, true, 0}, {100, true, 200}, {100, false, 0}};
    // The gun's profile is the one to change because the gun is current after Fly. Chances of 0
    // and 100 leave no room for luck, so these counts are compared exactly.
    for (const Case& c : cases) {
        gunProfile->m_criticalStrikeChance = c.chance;
        gunProfile->m_CanDoCriticalStrike = c.allowed;
        int critical = 0;
        for (int i = 0; i < 200; ++i) critical += controller->RollCriticalStrike() ? 1 : 0;
        EXPECT_EQ(critical, c.expected) << c.chance << " " << c.allowed;
    }
    gunProfile->m_criticalStrikeChance = 25;
    gunProfile->m_CanDoCriticalStrike = true;
    int critical = 0;
    for (int i = 0; i < 4000; ++i) critical += controller->RollCriticalStrike() ? 1 : 0;
    // With 4000 rolls at 25 % the expected count is 1000 with a standard deviation of about 27.
    // The tolerance of 0.03 allows 120 either way, more than four deviations, so a correct roll
    // fails very rarely.
    EXPECT_NEAR(critical / 4000.0, 0.25, 0.03);
}

// ---- camera ----------------------------------------------------------------------------------------------

TEST_F(HovrenRigTest, ShakeTakesTheLargerAmplitudeAndStopsWhilePaused) {
    Fly();
    MM::CameraShakeEvent(0.5f);
    // The amplitude goes into x and y alike and leaves depth alone. No frame runs between the two
    // events, so the second one meets the first at full strength.
    EXPECT_EQ(controller->m_CamShakeOffset, Vector3(0.5f, 0.5f, 0));
    MM::CameraShakeEvent(0.2f);
    EXPECT_EQ(controller->m_CamShakeOffset, Vector3(0.5f, 0.5f, 0)) << "a smaller shake changes nothing";
    engine::Time::SetTimeScale(0.0f);
    // Taken after time has stopped: the camera may rest at a shaken position, it just must not
    // move from there.
    const Vector3 rest = camera->transform()->localPosition();
    Frames(10, 0.02);
    EXPECT_EQ(camera->transform()->localPosition(), rest);
    // The time scale is a static setting, so it is put back to keep a stopped clock from reaching
    // whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HovrenRigTest, TheWeaponSetsViewAndAimSpeedAndNoWeaponFallsBack) {
    // Set before Fly, so the values are there when the gun becomes the current weapon in the first
    // frame.
    gunProfile->m_CameraFov = 30;
    gunProfile->m_mediumCameraDragSpeed = 7;  // the default drag-sensitivity setting
    Fly();
    // The desired view takes the weapon's value at once, whereas the camera's own field of view
    // follows gradually, which is why it gets 0.6 s before its check.
    EXPECT_FLOAT_EQ(controller->m_DesiredFov, 30);
    EXPECT_FLOAT_EQ(controller->m_DragSpeed, 7);
    Frames(30, 0.02);
    EXPECT_NEAR(camera->fieldOfView(), 30, 0.5f) << "the view eases from 20 toward the weapon's";
    controller->m_CurrentWeaponProfile = nullptr;
    // Called directly instead of through a frame, so no other per-frame code runs between removing
    // the profile and reading the fallback values.
    controller->UpdateHovrenCamera(1.0f);
    EXPECT_FLOAT_EQ(controller->m_DesiredFov, 5);
    EXPECT_FLOAT_EQ(controller->m_DragSpeed, 250);
}

TEST_F(HovrenRigTest, APressureZoomOfTheOrbitKeepsTheAircraftsCameraStepOffTheView) {
    gunProfile->m_CameraFov = 30;
    Fly();
    // Read one frame into the ease toward 30, so a camera step that still ran would change it.
    const float pressed = camera->fieldOfView();
    ObjectRotateScript::m_isZoominIn = true;  // the orbit's pressure zoom has the view
    Frames(30, 0.02);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), pressed);
    // The flag is static and shared by all orbit scripts. It has to be cleared here for the camera
    // to move again, in this test and in later ones.
    ObjectRotateScript::m_isZoominIn = false;
    Frames(30, 0.02);
    EXPECT_NEAR(camera->fieldOfView(), 30, 0.5f) << "released, the view eases back to the weapon's";
}

// ---- countermeasures, stealth, lead point ------------------------------------------------------------

class HovrenCountermeasureTest : public HovrenRigTest {
protected:
    void SetUp() override {
        HovrenRigTest::SetUp();
        weapons->m_CountermeasuresTemplate =
            engine::Resources::Load<GameObject>("Prefabs/GameObjects/Weapons/PlayerWeapon_Flare");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the template.
        ASSERT_NE(weapons->m_CountermeasuresTemplate.get(), nullptr);
        // Collects the number sent with each flare, in order. The handler belongs to this class's
        // number 3 and is removed in its own TearDown.
        MM::PlayerFiredCountermeasuresEventList.Subscribe(this, 3,
                                                          [this](int ammo) { announced.push_back(ammo); });
    }
    void TearDown() override {
        MM::PlayerFiredCountermeasuresEventList.Unsubscribe(this, 3);
        HovrenRigTest::TearDown();
    }
    // Carries only a layer, a position and a sphere collider, so a flare search has nothing else
    // to find it by. Having no script or rigid body, it stays where it is put.
    GameObject* Missile(const std::string& name, const Vector3& at) {
        auto* m = GameObject::Create(name);
        m->SetLayer(Layer("SAMProj"));
        m->transform()->SetPosition(at);
        m->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
        return m;
    }
    std::vector<int> announced;
};

TEST_F(HovrenCountermeasureTest, TheFlareClipFollowsTheAircraftsFlares) {
    // Without flares the clip is still 1, not 0; with 4 flares the clip holds all 4.
    struct Case {
        int userFlares, clip;
    } cases[] = {{0, 1}, {4, 4}};
    for (const Case& c : cases) {
        // Must come before the set-up, because the clip is sized from this number when the weapon
        // controller starts.
        weapons->SetUserFlares(c.userFlares);
        if (!hovren->activeSelf())
            Fly();
        else
            weapons->Start();  // a second set-up, as a fresh level would do it
        // Fetched again in each round, so the checks look at the weapon of the latest set-up.
        auto* flares = weapons->m_CountermeasureWeapon.get();
        ASSERT_NE(flares, nullptr);
        EXPECT_EQ(flares->m_ClipSize, c.clip) << c.userFlares;
        if (c.userFlares > 0) {
            EXPECT_EQ(flares->m_currentClipAmmo, c.userFlares);
        }
    }
}

TEST_F(HovrenCountermeasureTest, KeyLWithThreeFlaresAndFiveMissilesFiresThreeAtTheFirstFound) {
    weapons->SetUserFlares(3);
    // Above the sweep's start, so that it meets them in order of height, whatever the order they came in.
    for (int i : {3, 0, 4, 1, 2}) Missile("SAM" + std::to_string(i), Vector3(0, 2600.0f + 100.0f * i, 0));
    Fly();
    auto* flares = weapons->m_CountermeasureWeapon.get();
    std::vector<std::string> flareTargets;
    flares->WeaponFiredEventList.Subscribe(this, 4, [&](GameObject*) {
        flareTargets.push_back(flares->m_Target ? flares->m_Target->name() : "-");
    });
    engine::InputDriver::TapKey(engine::KeyCode::L);
    // The tap is noticed only when frames run. Three of them are enough for the whole burst, so
    // these flares are not spaced by a slow rate of fire.
    Frames(3, 0.02);
    EXPECT_EQ(announced, (std::vector<int>{3, 2, 1})) << "each flare announces the rounds before it";
    // SAM0 to SAM2 hang at 2600, 2700 and 2800. SAM3 and SAM4 get nothing, because the clip of
    // three is empty by then.
    EXPECT_EQ(flareTargets, (std::vector<std::string>{"SAM0", "SAM1", "SAM2"}));
    EXPECT_EQ(flares->m_currentClipAmmo, 0);
    EXPECT_TRUE(controller->m_FiredCountermeasure);
}

TEST_F(HovrenCountermeasureTest, ATapOnAMissileFiresAFlareAndKeepsTheTouchFromFiring) {
    weapons->SetUserFlares(2);
    auto* sam = Missile("SAM", Vector3(0, 20, 40));
    Fly();
    // Turned into a hold weapon so that the holds at the end would fire it if nothing kept them
    // back; a button weapon would prove nothing there.
    gunProfile->m_FireOnHold = true;
    MM::InputTouchEvent(1, Vector3(5, 5, 0));  // nothing there
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(controller->m_FiredCountermeasure);
    MM::InputTouchEvent(1, OnScreen(sam));
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_TRUE(controller->m_FiredCountermeasure);
    // Uses the same pointer number as the tap, so to the controller this is the same touch going
    // on.
    Hold(OnScreen(sam), 2);
    EXPECT_TRUE(shots.empty()) << "the touch that fired a flare neither fires nor paints";
}

TEST_F(HovrenRigTest, TheStealthAircraftIsHiddenAgainTenSecondsAfterItsFirstShot) {
    auto* hud = GameObject::Create("QM7_HUDMainMenuPanel")->AddComponent<D_Panel_HUDMainMenu>();
    std::vector<bool> visibility;
    MM::StealthVisibility.Subscribe(this, 5, [&](bool v) { visibility.push_back(v); });
    // Type and stealth script are set while the aircraft is inactive, so that it is hidden from
    // the start of the flight.
    controller->MyType = eVehicleType::STEALTH;
    controller->AddDurevovStealthScript();
    auto* stealth = hovren->GetComponent<DurevoVtealthFunctionality>();
    Fly();
    EXPECT_FALSE(stealth->CanHovrenTakeDamage());
    EXPECT_EQ(hud->m_StealthText, "Stealth On");
    MM::PlayerFireWeaponEvent();
    EXPECT_TRUE(stealth->CanHovrenTakeDamage());
    engine::World::Get().RunSeconds(5.0, 0.02);
    MM::PlayerFireWeaponEvent();
    // 5 + 4.8 s is 9.8 s after the first shot, so the aircraft is still exposed and the remaining
    // 0.2 s reads as 0. The next 0.4 s crosses the ten-second mark; counted from the second shot,
    // the exposure would last until 15 s.
    engine::World::Get().RunSeconds(4.8, 0.02);
    EXPECT_TRUE(stealth->CanHovrenTakeDamage()) << "a second shot does not restart the exposure";
    EXPECT_EQ(hud->m_StealthText, "Stealth 0");
    engine::World::Get().RunSeconds(0.4, 0.02);
    EXPECT_FALSE(stealth->CanHovrenTakeDamage());
    // True appears twice in a row, so listeners have to cope with being told a state they already
    // have.
    EXPECT_EQ(visibility, (std::vector<bool>{false, true, true, false}));
}

TEST_F(HovrenRigTest, EnemyMissilesLeadTheHovrenAlongTheCameraButNeverCloserThanItsLength) {
    // Added before Fly so that the lead script finds the collider when it starts; a box 20 long
    // gives the minimum distance of 5 checked below.
    hovren->AddComponent<engine::BoxCollider>()->SetSize(Vector3(8, 4, 20));
    auto* lead = hovren->AddComponent<PlayerProjLeadScript>();
    Fly();
    EXPECT_FLOAT_EQ(lead->m_TargetDistance, 5.0f);
    const Vector3 own = hovren->transform()->position();
    const Vector3 forward = camera->transform()->forward();
    // Seen from 1000 away the lead is 800; seen from 2 away it stops at the minimum of 5. In both
    // cases the direction is the camera's, not the one to the shooter.
    EXPECT_EQ(lead->GetTrackPosition(own + Vector3(0, 0, 1000)), own + forward * 800.0f);
    EXPECT_EQ(lead->GetTrackPosition(own + Vector3(0, 0, 2)), own + forward * 5.0f);
    for (int i = 0; i < 50; ++i) {
        const Vector3 offset = lead->GetRandomLeadOffset();
        // The offset may reach 15 % of half the box: 0.6 across for the width of 8 and 0.3 up or
        // down for the height of 4. It is random, hence the 50 draws.
        EXPECT_LE(std::abs(offset.x), 0.15f * 4 + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 0.15f * 2 + 1e-4f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
    }
}

// ---- assembly, guided shots, HUD ---------------------------------------------------------------------

/// The game state of a launched mission (a high-altitude aircraft with two weapon slots) and the start-up
/// object that carries the assembly; the catalogue lives as long as the returned holder.
std::unique_ptr<WarehouseData> LaunchMission() {
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    auto record = std::make_shared<VehicleData>();
    record->SetKey("veh_high1");
    record->m_myType = eVehicleType::HIGHALTITUDE;
    record->m_baseAltitude = 75;
    record->m_baseProximity = -20;
    record->m_baseHealth = 900;
    record->m_flareCapacity = 4;
    record->m_orbitSpeed = 2;
    record->m_detectionRadius = 450;
    gm->m_inGamePlayerVehicle = record;
    // The catalogue aircraft has two slots; the mission's two weapon records are made from their templates.
    auto warehouse = engine::DataAsset::CreateInstance<WarehouseData>();
    // A copy, so giving the catalogue entry its two slots leaves the in-mission record without
    // them.
    auto catalogue = std::make_shared<VehicleData>(*record);
    catalogue->m_weaponSlots.resize(2);
    warehouse->m_vehicleDataManager.m_allvehicleData = {catalogue};
    // The manager gets only the raw pointer, so a caller that let the returned holder go during
    // the test would leave it pointing at a destroyed catalogue.
    gm->m_dataWarehouse = warehouse.get();
    for (const char* name : {"PlayerWeapon_MachineGun", "PlayerWeapon_Cannon"}) {
        auto weapon = std::make_shared<WeaponData>();
        weapon->SetKey(name);
        weapon->m_templateName = name;
        gm->m_inGamePlayerWeapons.push_back(weapon);
    }
    auto* raw = GameObject::Create("RawData");
    raw->AddComponent<RawDataHandler>();
    raw->AddComponent<HovrenAssemblyScript>();
    return warehouse;
}

TEST_F(HovrenRigTest, TheAssemblySetsTheAircraftUpFromTheInMissionRecord) {
    const auto catalogue = LaunchMission();
    controller->m_WeaponList.clear();  // a campaign level's rig brings no weapons of its own
    auto* health = hovren->AddComponent<HealthScript>();
    gun->gameObject()->AddComponent<InstigatorScript>();
    std::vector<int> selected;
    // Subscribed before Fly to catch the selection made in the first frame, and removed right
    // after it, because TearDown does not know number 6 and the handler writes to a local vector.
    MM::PlayerSelectWeaponEventList.Subscribe(this, 6, [&](int slot) { selected.push_back(slot); });
    Fly();
    MM::PlayerSelectWeaponEventList.Unsubscribe(this, 6);
    EXPECT_EQ(controller->MyType, eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(controller->VehicleKey, "veh_high1");
    // Taken from the record's detection radius.
    EXPECT_FLOAT_EQ(controller->RangeRadius, 450);
    // The record supplies x from its proximity of -20 and y from its altitude of 75; z keeps the
    // -80 the fixture set.
    EXPECT_EQ(hovren->transform()->localPosition(), Vector3(-20, 75, -80))
        << "placed by proximity and altitude";
    EXPECT_FLOAT_EQ(health->m_HealthMax, 900);
    EXPECT_FLOAT_EQ(health->m_Health, 900);
    EXPECT_EQ(weapons->UserFlares(), 4);
    // Replaces the 0 with which the fixture holds the anchor still.
    EXPECT_FLOAT_EQ(anchor->GetComponent<ObjectRotateScript>()->OrbitSpeed(), 2);
    ASSERT_EQ(controller->m_WeaponList.size(), 2u);
    for (const auto& mounted : controller->m_WeaponList) {
        ASSERT_TRUE(mounted);
        EXPECT_EQ(mounted->GetComponent<InstigatorScript>()->GetInstigator(), hovren);
    }
    EXPECT_EQ(selected, std::vector<int>{1}) << "the assembly selects the last slot";
}

TEST_F(HovrenRigTest, TheTutorialsLevelsFlyTheirRigsOwnWeaponsAndOtherLevelsTheLoadout) {
    for (int state : {110, -1}) {  // the first tutorial level; a level without a tutorial
        SCOPED_TRACE(state);
        // Must stay a named variable: it keeps the catalogue alive until the end of the round,
        // past the TearDown call below.
        const auto catalogue = LaunchMission();
        if (state >= 0)
            GameObject::Create("Tutorial")->AddComponent<TutorialManager>()->m_currentState =
                static_cast<TutorialManager::TutorialState>(state);
        Fly();
        ASSERT_EQ(controller->m_WeaponList.size(), 2u);
        // Compares the objects themselves, since a loadout of the same size would pass a mere
        // count.
        const bool kept = controller->m_WeaponList[0].get() == salvo->gameObject() &&
                          controller->m_WeaponList[1].get() == gun->gameObject();
        EXPECT_EQ(kept, state >= 0);
        // The key is filled from the mission's record, so an empty one shows that the loadout was
        // not applied.
        EXPECT_EQ(controller->VehicleKey.empty(), state >= 0) << "the loadout's aircraft set up";
        // Closes this round's world and opens a fresh one for the next. After the last round this
        // leaves a set-up fixture, which the framework's own TearDown then closes.
        TearDown();
        SetUp();
    }
}

TEST_F(HovrenRigTest, TheGuidedWarheadModMakesAHeldSalvoWeapon) {
    Fly();
    gun->m_AutoAimToTarget = false;
    gun->GuidedWareheadMod(0);
    EXPECT_TRUE(gunProfile->m_FireOnHold);
    EXPECT_TRUE(gunProfile->m_SalvoOnRelease);
    EXPECT_TRUE(gunProfile->m_ContinueFiringOnDrag);
    EXPECT_EQ(gun->HovrenWeaponScriptRef(), gunProfile);
}

TEST_F(HovrenRigTest, AGuidedShotFollowsTheVehicleUnderTheViewWhileItsWeaponIsCurrent) {
    auto* raycaster = GameObject::Create("Raycaster");
    // Hangs on the camera without an offset, so its position and forward direction are those of
    // the view.
    raycaster->transform()->SetParent(camera->transform(), false);
    // Stands on the aim point. The view line from (0, 60, -80) to (0, 0, 60) meets the front face
    // at z = 58 about 0.86 above the ground, within the box's height of 2.
    auto* tank = Unit("Tank", Vector3(0, 1, 60));
    auto launch = [&](const std::string& name) {
        auto* shot = GameObject::Create(name);
        // Built inactive so that instigator and weapon are already known when the guiding script
        // starts; activated as the last step.
        shot->SetActive(false);
        shot->transform()->SetPosition(Vector3(0, 50, -60));
        shot->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* instigator = shot->AddComponent<InstigatorScript>();
        instigator->m_InstigatorRef = hovren;
        instigator->m_WeaponRef = gun->gameObject();
        auto* projectile = shot->AddComponent<ProjectileScript>();
        shot->AddComponent<InputGuideProjScript>();
        shot->SetActive(true);
        return projectile;
    };
    Fly();
    auto* guided = launch("Guided");
    Frames(3, 0.02);
    EXPECT_EQ(guided->m_Target.get(), tank);

    // The second shot also names the gun as its weapon and the tank has not moved. The only
    // difference is that the gun is no longer current, so the shot must stay without a target.
    MM::PlayerSelectWeaponEvent(0);  // another weapon is current now
    auto* loose = launch("Loose");
    Frames(3, 0.02);
    EXPECT_EQ(loose->m_Target.get(), nullptr);
}

TEST_F(HovrenRigTest, TheHudShowsTheCurrentWeaponsClipAndItsEmptyClip) {
    auto* hud = GameObject::Create("QM7_HUDMainMenuPanel")->AddComponent<D_Panel_HUDMainMenu>();
    gun->m_ClipSize = 2;
    gun->m_RateOfFire = 0.05f;
    gun->gameObject()->AddComponent<TypeInfoScript>()->m_WeaponGroup = TypeInfoScript::WeaponGroup::Rocket;
    Fly();
    EXPECT_EQ(hud->m_AmmoInClip, 2);
    EXPECT_EQ(hud->m_AmmoClipSize, 2);
    EXPECT_EQ(hud->m_LeftAmmoPosition, Vector3(270, -272.46f, 0));
    EXPECT_EQ(hud->m_FireButtonColor, D_Panel_HUDMainMenu::FireButtonColor::Normal);
    // 5 frames are 0.1 s, twice the shortened rate of fire, so each press finds the gun ready and
    // the clip goes from 2 to 1 to 0.
    for (int i = 0; i < 2; ++i) {
        MM::PlayerFireWeaponEvent();
        Frames(5, 0.02);
    }
    EXPECT_EQ(hud->m_AmmoInClip, 0);
    EXPECT_EQ(hud->m_FireButtonColor, D_Panel_HUDMainMenu::FireButtonColor::Overheated) << "an empty clip";
    // The salvo weapon has a clip of 3 but is given no weapon group here, so the HUD shows 0 of 0
    // instead of 3.
    MM::PlayerSelectWeaponEvent(0);
    Frames(1, 0.02);
    EXPECT_EQ(hud->m_AmmoInClip, 0);
    EXPECT_EQ(hud->m_AmmoClipSize, 0) << "a weapon group without a shown clip";
}

TEST_F(HovrenRigTest, PvpPlacementFollowsTheLastUsedAircraft) {
    struct Case {
        eVehicleType type;
        float multiplier, radius;
        Vector3 position;
    } cases[] = {{eVehicleType::HIGHALTITUDE, 2, 700, Vector3(0, 120, -150)},
                 {eVehicleType::LOWALITITUDE, 1, 300, Vector3(0, 30, -60)}};
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_IsPVP = true;
    controller->PVP_HA_VehicleHeight = Vector3(0, 120, -150);
    controller->PVP_HA_CameraConstraintRadius = 700;
    controller->PVP_LA_VehicleHeight = Vector3(0, 30, -60);
    controller->PVP_LA_CameraConstraintRadius = 300;
    // Runs both types on the same controller without Fly, so the second round also shows that no
    // value of the first one is left behind.
    for (const Case& c : cases) {
        gm->SetLastUsedVehicleType(c.type);
        controller->SetVehicle();
        EXPECT_EQ(controller->v_type, c.type);
        EXPECT_FLOAT_EQ(controller->m_DragMultiplier, c.multiplier);
        EXPECT_FLOAT_EQ(controller->m_CameraConstraintRadius, c.radius);
        EXPECT_EQ(hovren->transform()->localPosition(), c.position);
    }
}

TEST_F(HovrenRigTest, TheTutorialAimPlacementRunsOneSecondOfItsStatesOnly) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    for (auto state :
         {TutorialManager::PVP_LEVEL_1, TutorialManager::LOCATE_EMITTER, TutorialManager::SHIELD_DESC,
          TutorialManager::ATTACK_MSG, TutorialManager::TAP_ON_MISSILE, TutorialManager::VICTORY_2})
        tutorial->tutorialSteps.emplace_back().state = state;
    tutorial->GoToState(TutorialManager::ATTACK_MSG, false);
    Fly();
    // Together with the frame in Fly this makes 25 frames, or 0.5 s, half of the second available
    // for the placement.
    Frames(24, 0.02);
    EXPECT_EQ(aim->transform()->localPosition(), Vector3(-230, 0, -134));
    EXPECT_NEAR(controller->positioningTime, 0.5f, 0.03f);
    // Compares forward directions by angle, since one rotation can be written as two different
    // quaternions.
    EXPECT_NEAR(Vector3::Angle(anchor->transform()->forward(),
                               engine::Quaternion::Euler(0, 200, 0) * Vector3::forward()),
                0.0f, 0.01f);
    tutorial->GoToState(TutorialManager::VICTORY_2, false);
    // A full second in a state without aim placement; had it counted, the time would stand near
    // 1.5.
    Frames(50, 0.02);
    EXPECT_NEAR(controller->positioningTime, 0.5f, 0.03f) << "other states do not count";
    tutorial->GoToState(TutorialManager::TAP_ON_MISSILE, false);
    // The count goes on from 0.5 instead of starting over: 0.6 s more passes the limit of one
    // second and clears the flag.
    Frames(30, 0.02);
    EXPECT_FALSE(controller->setAnchorPosition);
    const float spent = controller->positioningTime;
    EXPECT_GE(spent, 1.0f);
    Frames(20, 0.02);
    EXPECT_FLOAT_EQ(controller->positioningTime, spent) << "never again in the level";
}

TEST_F(HovrenRigTest, TutorialStepsPlaceTheRig) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    for (auto state :
         {TutorialManager::PVP_LEVEL_1, TutorialManager::LOCATE_EMITTER, TutorialManager::SHIELD_DESC,
          TutorialManager::ATTACK_MSG, TutorialManager::TAP_ON_MISSILE, TutorialManager::VICTORY_2})
        tutorial->tutorialSteps.emplace_back().state = state;
    tutorial->GoToState(TutorialManager::PVP_LEVEL_1, false);
    Fly();
    // The event applies the placement of the state set just before it, so each state change here
    // is followed by one.
    MM::TutorialProgressionEvent();
    EXPECT_EQ(anchor->transform()->localPosition(), Vector3(0, 0, -50));
    EXPECT_EQ(hovren->transform()->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45);
    // The orbit and the look-at script are switched off so that they cannot turn the rig away from
    // this fixed placement; the next step switches both back on.
    EXPECT_FALSE(anchor->GetComponent<ObjectRotateScript>()->enabled());
    EXPECT_FALSE(camera->GetComponent<LookAtScript>()->enabled());
    tutorial->GoToState(TutorialManager::LOCATE_EMITTER, false);
    MM::TutorialProgressionEvent();
    EXPECT_EQ(anchor->transform()->localPosition(), Vector3(260, 0, -50))
        << "the placement remembered at 100";
    EXPECT_EQ(hovren->transform()->localPosition(), Vector3(450, 450, 0));
    EXPECT_TRUE(anchor->GetComponent<ObjectRotateScript>()->enabled()) << "resumed";
    EXPECT_TRUE(camera->GetComponent<LookAtScript>()->enabled());
    // The first drag at this step is reported once and advances the tutorial.
    MM::InputDragEvent(0, Vector3(900, 500, 0));
    // The state ends at one step further, not two, so the second drag no longer counts.
    MM::InputDragEvent(0, Vector3(910, 500, 0));
    EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), TutorialManager::LOCATE_EMITTER + 1);
    EXPECT_TRUE(Logged("FTUE_1"));
}

}  // namespace
