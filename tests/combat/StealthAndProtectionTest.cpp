/*
 * Tests three special abilities: stealth units and the locator that reveals them, the radar
 * jamming effect, and the active protection system. For stealth, a held touch or a tutorial event
 * drives StealthUnitLocator, which reveals a listed unit by showing its marker and counts it once.
 * The jamming tests count sounds and particles over a known number of frames. The protection tests
 * fly real physics bodies at a vehicle and check which ones survive. Most objects are assembled
 * while inactive, so that their components wake with their fields already set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/GameSoundScript.h"
#include "combat/special/ActiveProtectionSystem.h"
#include "combat/special/RadarJamEffects.h"
#include "combat/special/StealthUnit.h"
#include "combat/special/StealthUnitLocator.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/InputDriver.h"
#include "engine/rendering/Camera.h"
#include "hud/markers/UIUnitScript.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class StealthUnitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Left at the origin with its default rotation, so a unit at x = 0 and positive z lies
        // straight ahead of it.
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // The tests begin touches and never end them, so the driver is reset to keep a held touch
        // out of the next test.
        engine::InputDriver::Reset();
        testsupport::EngineTest::TearDown();
    }
    /// A hidden-able unit straight ahead of the camera at distance `z`, with a marker and a body to aim at.
    StealthUnit* Unit(float x, float z, TypeInfoScript::UnitType type = TypeInfoScript::UnitType::None) {
        auto* unit = GameObject::Create("Stealthy");
        // Inactive until the instigator, unit type and marker are in place, because StealthUnit
        // depends on the marker binding of UIUnitScript.
        unit->SetActive(false);
        unit->transform()->SetPosition(Vector3(x, 0, z));
        unit->AddComponent<engine::BoxCollider>();
        // The unit names itself as instigator, so aiming at its body leads to the unit in the same
        // way as aiming at a shot it fired.
        unit->AddComponent<InstigatorScript>()->m_InstigatorRef = unit;
        unit->AddComponent<TypeInfoScript>()->m_UnitType = type;
        auto* marker = GameObject::Create("Marker");
        marker->transform()->SetParent(unit->transform(), false);
        unit->AddComponent<UIUnitScript>()->m_IdentMarkerRef = marker->transform();
        auto* stealth = unit->AddComponent<StealthUnit>();
        unit->SetActive(true);
        return stealth;
    }
    StealthUnitLocator* Locator(const std::vector<StealthUnit*>& units) {
        auto* gob = GameObject::Create("Locator");
        auto* locator = gob->AddComponent<StealthUnitLocator>();
        // The holder is already active here, so the list is filled after the component was added.
        // The tests run a frame before they rely on it.
        for (auto* u : units) locator->m_StealthUnits.emplace_back(u->gameObject());
        return locator;
    }
    TutorialManager* Tutorial(TutorialManager::TutorialState state) {
        auto* t = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        t->m_currentState = state;
        return t;
    }
    static bool MarkerShown(StealthUnit* u) { return u->m_IdentMarkerRef->activeSelf(); }
};

TEST_F(StealthUnitTest, HidesItsMarkerOnTheFirstFrameAndAUnitWithoutAMarkerBindingIsUnaffected) {
    auto* hidden = Unit(0, 50);
    auto* plain = GameObject::Create("Plain")->AddComponent<StealthUnit>();
    Frames(1);
    EXPECT_TRUE(hidden->m_StealthOn);
    EXPECT_TRUE(hidden->HasBeenIdentified()) << "the property reads the hidden flag as it stands";
    EXPECT_FALSE(MarkerShown(hidden));
    EXPECT_FALSE(plain->m_StealthOn);
    // Without a marker to hide there is no stealth state to enter, so none of the three calls may
    // turn the flag on or fail.
    plain->EnableStealth();
    plain->Identified();
    plain->ToggleStealth();
    EXPECT_FALSE(plain->m_StealthOn);

    hidden->ToggleStealth();
    EXPECT_TRUE(MarkerShown(hidden));
    EXPECT_FALSE(hidden->m_StealthOn);
}

TEST_F(StealthUnitTest, HoldingTheAimOnAUnitOrOnItsShotLocatesItAndCountsItOnce) {
    auto* ahead = Unit(0, 50);
    auto* aside = Unit(40, 50);
    auto* locator = Locator({ahead, aside});
    Frames(2);
    EXPECT_EQ(locator->m_TotalUnits, 2);
    EXPECT_FALSE(MarkerShown(ahead)) << "no aim test without a touch";

    // The touch is never ended, so it counts as held in all later frames of this test.
    engine::InputDriver::TouchBegin(0, {100, 100});
    Frames(5);
    EXPECT_TRUE(MarkerShown(ahead));
    EXPECT_FALSE(ahead->m_StealthOn);
    EXPECT_FALSE(MarkerShown(aside)) << "outside the aim sphere";
    EXPECT_EQ(locator->m_UnitsIdentified, 1) << "held over several frames, counted once";

    // A shot the other unit fired, drifting into the aim, gives that unit away.
    auto* shell = GameObject::Create("Shell");
    shell->transform()->SetPosition(Vector3(0, 0, 20));
    shell->AddComponent<engine::SphereCollider>();
    // The shell sits at z = 20 on the aim line, in front of the unit at z = 50, and names the
    // other unit as its instigator. That unit is revealed although it stands 40 to the side,
    // outside the aim.
    shell->AddComponent<InstigatorScript>()->m_InstigatorRef = aside->gameObject();
    Frames(1);
    EXPECT_TRUE(MarkerShown(aside));
    EXPECT_EQ(locator->m_UnitsIdentified, 2);
}

TEST_F(StealthUnitTest, NoAimTestWhileATutorialRunsBelowCompletion) {
    auto* unit = Unit(0, 50);
    auto* tutorial = Tutorial(TutorialManager::ATTACK_MSG);
    Locator({unit});
    Frames(1);
    engine::InputDriver::TouchBegin(0, {100, 100});
    Frames(3);
    EXPECT_FALSE(MarkerShown(unit));
    // The touch is still held, so changing the tutorial state is enough for the next frame's aim
    // test to reveal the unit.
    tutorial->m_currentState = TutorialManager::TUTORIAL_COMPLETED;
    Frames(1);
    EXPECT_TRUE(MarkerShown(unit));
}

TEST_F(StealthUnitTest, TutorialHidesAndRevealsUnitsAndASkippedIntroHoldsTheDelayedReveal) {
    auto* tank = Unit(0, 50);
    auto* shield = Unit(30, 50, TypeInfoScript::UnitType::ShieldShip);
    auto* tutorial = Tutorial(TutorialManager::CINE_SHOW_INDICATORS);
    auto* locator = Locator({tank, shield});
    Frames(1);

    // Sent before the progression event, so the skip is already recorded when the delayed reveal
    // falls due.
    MessageManagerScript::SkipIntroEvent(TutorialManager::ATTACK_MSG);
    MessageManagerScript::TutorialProgressionEvent();
    Frames(70);
    EXPECT_FALSE(MarkerShown(tank)) << "the delayed reveal does nothing once the intro was skipped";

    tutorial->m_currentState = TutorialManager::LOCATE_EMITTER;
    // This state reveals the ShieldShip at once and leaves the tank hidden. It also clears the
    // skip flag, which lets the delayed reveal below work.
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_TRUE(MarkerShown(shield));
    EXPECT_FALSE(MarkerShown(tank));
    EXPECT_FALSE(locator->m_HasIntroBeenSkipped);
    EXPECT_EQ(locator->m_UnitsIdentified, 1);

    tutorial->m_currentState = TutorialManager::CINE_SHOW_INDICATORS;
    MessageManagerScript::TutorialProgressionEvent();
    Frames(30);
    EXPECT_FALSE(MarkerShown(tank)) << "the reveal comes a second later";
    // Together with the 30 frames before, 70 frames have passed, as many as in the skipped case
    // above, where the marker stayed hidden.
    Frames(40);
    EXPECT_TRUE(MarkerShown(tank));
    EXPECT_EQ(locator->m_UnitsIdentified, 2);

    tutorial->m_currentState = TutorialManager::CINE_ENABLE_SHIELD;
    MessageManagerScript::TutorialProgressionEvent();
    // Hiding takes effect within the event, with no frame in between, and applies to both units
    // whatever their type.
    EXPECT_FALSE(MarkerShown(tank));
    EXPECT_FALSE(MarkerShown(shield));

    engine::Object::DestroyImmediate(locator->gameObject());
    tutorial->m_currentState = TutorialManager::ATTACK_MSG;
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_FALSE(MarkerShown(tank)) << "a destroyed locator no longer listens";
}

class RadarJamEffectsTest : public testsupport::EngineTest {};

class CountingSound : public GameSoundScript {
public:
    int plays = 0;
    // Replaces the real playback with a counter, so the number of alerts can be compared exactly.
    void PlaySound() override { ++plays; }
};

TEST_F(RadarJamEffectsTest, EmitsAnAlertEveryIntervalOfPhysicsStepsWhileEnabled) {
    auto* gob = GameObject::Create("RadarJam");
    gob->SetActive(false);
    auto* particles = gob->AddComponent<engine::ParticleSystem>();
    // Particles must come from the script alone: the system neither starts by itself nor emits on
    // its own, and a lifetime of 100 s keeps them all alive. The particle count then equals the
    // number of alerts.
    particles->SetPlayOnAwake(false);
    particles->SetEmissionEnabled(false);
    particles->SetStartLifetime(100.0f);
    auto* sound = gob->AddComponent<CountingSound>();
    auto* jam = gob->AddComponent<RadarJamEffects>();
    jam->m_LoopTime = 0.09f;  // four and a half physics step lengths: an alert every fifth frame
    jam->alertSoundScript = sound;
    gob->SetActive(true);
    // Counted down by the fixed step length each frame, whatever the frame time.
    Frames(15, 1.0 / 30.0);
    // The countdown of 0.09 drops by 0.02 a frame and runs out on the fifth, so 15 frames give 3
    // alerts. Counting by the frame time of 1/30 s would run out on the third and give 5.
    EXPECT_EQ(sound->plays, 3);
    EXPECT_EQ(particles->particleCount(), 3);

    jam->SetEnabled(false);
    Frames(15, 1.0 / 30.0);
    EXPECT_EQ(sound->plays, 3);
    jam->SetEnabled(true);
    jam->m_LoopTime = 0.0f;
    Frames(15, 1.0 / 30.0);
    EXPECT_EQ(sound->plays, 3) << "an interval of 0 switches the effect off";
}

TEST_F(RadarJamEffectsTest, WithoutParticlesOnlyTheCountdownRestarts) {
    auto* gob = GameObject::Create("RadarJam");
    auto* sound = gob->AddComponent<CountingSound>();
    auto* jam = gob->AddComponent<RadarJamEffects>();
    jam->m_LoopTime = 0.02f;
    jam->alertSoundScript = sound;
    Frames(10);
    EXPECT_EQ(sound->plays, 0);
    // The interval is a single step long, so it has run out within ten frames; a value above 0
    // shows that it was restarted even though no alert was made.
    EXPECT_GT(jam->curLoopTime, 0.0f);
}

class ActiveProtectionSystemTest : public testsupport::EngineTest {
protected:
    GameObject* Projectile(const std::string& tag, const Vector3& at) {
        auto* p = GameObject::Create(tag);
        p->SetTag(tag);
        p->transform()->SetPosition(at);
        p->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = p->AddComponent<engine::Rigidbody>();
        // Without gravity the shot flies straight along negative z at 20 units per second, so its
        // path through the vehicle does not depend on its start distance.
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0, 0, -20));
        return p;
    }
};

TEST_F(ActiveProtectionSystemTest, DestroysAMissileInItsTriggerAndShowsOneDetonationWhileOtherShotsPass) {
    WriteContent("Resources/Prefabs/Effects/APSBlast.json",
                 R"({"object": {"name": "APSBlast", "active": false,
                     "components": [{"type": "ParticleSystem", "playOnAwake": false}]}})");
    auto* blast = engine::Resources::Load<GameObject>("Prefabs/Effects/APSBlast");
    ASSERT_NE(blast, nullptr);

    auto* vehicle = GameObject::Create("Vehicle");
    vehicle->SetActive(false);
    vehicle->SetLayer(engine::LayerMask::NameToLayer("APS_Trigger"));
    vehicle->SetTag("APS");
    auto* trigger = vehicle->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(3.0f);
    trigger->SetIsTrigger(true);
    auto* point = GameObject::Create("DetonationPoint");
    point->transform()->SetPosition(Vector3(0, 2, 2));
    auto* aps = vehicle->AddComponent<ActiveProtectionSystem>();
    aps->MissileDetonationFX = blast;
    aps->DetonationPosition = point->transform();
    vehicle->SetActive(true);
    // The component makes its own copy of the effect when the vehicle is activated and parents it
    // to the vehicle, so the loaded template is not the object shown later.
    ASSERT_TRUE(aps->m_ParticleSystemRef);
    EXPECT_EQ(aps->m_ParticleSystemRef->transform()->parent(), vehicle->transform());
    EXPECT_FALSE(aps->SFX_Instance) << "no sound template, no sound copy";

    // An engine::Ref tests false once its object has been destroyed, which is how the removal is
    // observed below.
    engine::Ref<GameObject> missile(Projectile("Missile", Vector3(0, 0, 10)));
    engine::Ref<GameObject> bullet(Projectile("Bullet", Vector3(0, 0, 12)));
    Frames(60);
    EXPECT_FALSE(missile) << "the missile is removed";
    ASSERT_TRUE(bullet);
    // The trigger sphere has radius 3 around the origin, so z below -3 means the bullet has
    // crossed it completely.
    EXPECT_LT(bullet->transform()->position().z, -3.0f) << "other shots pass through";
    auto* fx = aps->m_ParticleSystemRef.get();
    // The effect was loaded inactive and without play on awake, so both the activation and the
    // playing come from the interception. It appears at DetonationPosition, not where the missile
    // was hit.
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(fx->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(fx->transform()->position(), Vector3(0, 2, 2));
}

TEST_F(ActiveProtectionSystemTest, ASolidHullStopsAMissileByCollisionToo) {
    auto* vehicle = GameObject::Create("Vehicle");
    vehicle->SetActive(false);
    // This collider is not a trigger, so the missile arrives as a collision. No effect, detonation
    // point, tag or layer is set, and the missile still has to be removed.
    vehicle->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 4, 4));
    vehicle->AddComponent<ActiveProtectionSystem>();
    vehicle->SetActive(true);
    engine::Ref<GameObject> missile(Projectile("Missile", Vector3(0, 0, 10)));
    Frames(60);
    EXPECT_FALSE(missile);
}

}  // namespace
