/*
 * Plays the naval base match in a simulated scene: shield ships power a carrier's shield by beam,
 * their loss drops it and sets the carrier sailing, and the bridges or the destination decide the
 * match. BuildBase must come before the shield ships and before any use of the carrier; the tests
 * then run frames, stand in for the physics contact with TipMeetsEmitterWhenThere and sink units
 * with Kill. Events are gathered in defending, lowered and ends. The last tests cover sinking,
 * tilting and floating of single ships.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/special/Bouyancy.h"
#include "combat/special/CShieldGenPoint.h"
#include "combat/special/CarrierShip.h"
#include "combat/special/CarrierShipBridge.h"
#include "combat/special/DestroyerShip.h"
#include "combat/special/ShieldShip.h"
#include "combat/special/SinkShip.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/content/Resources.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Shader.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "rendering/WaterSimulator.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class NavalBaseShipsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The event carries a signed change, so the sum is the number of defending units left: two
        // bridges bring it to 2 and their deaths back to 0.
        MessageManagerScript::PVPUnitAddedEvent.Subscribe(this, 1, [this](int v) { defending += v; });
        MessageManagerScript::LowerVehicleAltitudeEvent.Subscribe(this, 2, [this] { ++lowered; });
        MessageManagerScript::MissionEndEventList.Subscribe(
            this, 3, [this](MissionManagerScript::MissionState s) { ends.push_back(s); });
    }
    // Same owner and number pairs as in SetUp. The lists are static and the lambdas use this, so
    // an entry left behind would be called on a dead fixture.
    void TearDown() override {
        MessageManagerScript::PVPUnitAddedEvent.Unsubscribe(this, 1);
        MessageManagerScript::LowerVehicleAltitudeEvent.Unsubscribe(this, 2);
        MessageManagerScript::MissionEndEventList.Unsubscribe(this, 3);
        testsupport::EngineTest::TearDown();
    }
    /// The carrier hull with its carrier, emitter, destination and two bridges, and the shared beam tip.
    void BuildBase() {
        auto* hull = GameObject::Create("CarrierHull");
        auto* carrierGob = GameObject::Create("Carrier");
        // The carrier hangs under the hull, and it is the hull that sails and sinks, which is why
        // the tests read the position of the carrier's parent.
        carrierGob->transform()->SetParent(hull->transform(), false);
        emitter = GameObject::Create("ShieldEmittingPoint");
        emitter->transform()->SetPosition(Vector3(0, 0, 0));
        shield = GameObject::Create("Shield");
        shield->SetActive(false);
        destination = GameObject::Create("Destination");
        destination->transform()->SetPosition(Vector3(0, 0, 1000));
        // The carrier stays inactive until its shield, emitter and destination are assigned, so it
        // never starts without them.
        carrierGob->SetActive(false);
        carrier = carrierGob->AddComponent<CarrierShip>();
        carrier->m_ShieldEffect = shield;
        carrier->m_ShieldEmittingPoint = emitter;
        carrier->m_DestinationPoint = destination->transform();
        carrierGob->SetActive(true);
        auto* cascade = GameObject::Create("CascadePoint");
        cascadePoint = cascade->AddComponent<CShieldGenPoint>();
        for (int i = 0; i < 2; ++i) {
            auto* bridge = GameObject::Create("Bridge");
            // Bridges share the carrier's parent, so they travel with the hull.
            bridge->transform()->SetParent(hull->transform(), false);
            bridge->SetActive(false);
            auto* health = bridge->AddComponent<HealthScript>();
            health->m_Health = 100.0f;
            bridges.push_back(bridge->AddComponent<CarrierShipBridge>());
            bridge->SetActive(true);
        }
    }
    // Builds a ship next to a crew object under one group, with the beam's line renderer on a
    // child of the ship. The ship is activated last, once health and renderer are in place. Its
    // distance from the emitter at the origin sets the beam's travel time: at 600 units per
    // second, 60 units take 0.1 s and 3000 take 5 s.
    ShieldShip* MakeShieldShip(const Vector3& at) {
        auto* group = GameObject::Create("ShieldGroup");
        auto* crew = GameObject::Create("Crew");
        crew->transform()->SetParent(group->transform(), false);
        auto* gob = GameObject::Create("ShieldShip");
        gob->transform()->SetParent(group->transform(), false);
        gob->transform()->SetPosition(at);
        gob->SetActive(false);
        auto* health = gob->AddComponent<HealthScript>();
        health->m_Health = 100.0f;
        auto* beam = GameObject::Create("Beam");
        beam->transform()->SetParent(gob->transform(), false);
        auto* ship = gob->AddComponent<ShieldShip>();
        ship->m_Health = health;
        ship->m_LaserLineRenderer = beam->AddComponent<engine::LineRenderer>();
        gob->SetActive(true);
        return ship;
    }
    /// The physics contact of the beam tip with the emitter, once a tip has got there.
    void TipMeetsEmitterWhenThere(ShieldShip* ship) {
        // The cascade flag makes the contact happen once per base, whichever ship's tip gets there
        // first. Call this after each frame, since it only compares the tip's current place with
        // the emitter's.
        if (!cascadePoint->m_startCascade &&
            (ship->m_targetPos - emitter->transform()->position()).magnitude() < 1e-3f)
            cascadePoint->OnTriggerEnter(nullptr);
    }
    // Sets health to zero and raises the death event directly, with no killer. No damage is dealt,
    // so handlers run before this returns and the tests can check their results without another
    // frame.
    void Kill(GameObject* unit) {
        auto* health = unit->GetComponent<HealthScript>();
        health->m_Health = 0.0f;
        health->DiedEventList.Raise(nullptr, false);
    }
    /// Empties the scene between the cases of one test.
    void ClearScene() {
        // Roots are collected first and destroyed afterwards, because destroying a root takes its
        // children along and would change the set being walked.
        std::vector<GameObject*> roots;
        for (auto* gob : GameObject::AllInScenes(true))
            if (!gob->transform()->parent()) roots.push_back(gob);
        for (auto* root : roots) engine::Object::DestroyImmediate(root);
        // The records are cleared after the destruction, so events raised by it do not leak into
        // the next case. The pointers emitter, shield, destination, carrier and cascadePoint are
        // stale from here until BuildBase sets them again.
        bridges.clear();
        lowered = 0;
        ends.clear();
        Frames(1);
    }
    // The scene owns these objects; BuildBase only fills in the pointers.
    GameObject* emitter = nullptr;
    GameObject* shield = nullptr;
    GameObject* destination = nullptr;
    CarrierShip* carrier = nullptr;
    CShieldGenPoint* cascadePoint = nullptr;
    std::vector<CarrierShipBridge*> bridges;
    int defending = 0;
    int lowered = 0;
    std::vector<MissionManagerScript::MissionState> ends;
};

TEST_F(NavalBaseShipsTest, TwoShieldShipMatchIsWonThroughTheShieldAndTheBridges) {
    BuildBase();
    ShieldShip* a = MakeShieldShip(Vector3(600, 0, 0));
    ShieldShip* b = MakeShieldShip(Vector3(-1200, 0, 0));
    Frames(1);
    EXPECT_EQ(defending, 2) << "each bridge counts as a defending unit";
    // Beams grow at 600 per second: ship a's tip arrives after a second, b's after two.
    for (int i = 0; i < 70; ++i) {
        // The 70 steps make about 1.17 s, so the beam of ship b has covered only some 700 of its
        // 1200 units when the loop ends.
        Frames(1, 1.0 / 60.0);
        TipMeetsEmitterWhenThere(a);
    }
    // Gives ship b one more frame to see that the cascade has started and to report itself.
    Frames(1);
    EXPECT_EQ(carrier->m_ShieldShipCount, 2) << "once one tip arrived every ship still to report reports";
    EXPECT_TRUE(shield->activeSelf());

    Kill(a->gameObject());
    EXPECT_EQ(carrier->m_ShieldShipCount, 1);
    EXPECT_EQ(lowered, 0);
    const Vector3 start = carrier->transform()->parent()->position();
    Frames(10);
    EXPECT_EQ(carrier->transform()->parent()->position(), start) << "a powered carrier stays in place";

    Kill(b->gameObject());
    EXPECT_EQ(carrier->m_ShieldShipCount, 0);
    EXPECT_EQ(lowered, 1);
    EXPECT_FALSE(emitter->activeSelf());
    // A frame without a given length lasts 1/60 s, so this is 2 s for the fade and the first
    // stretch of sailing.
    Frames(120);
    EXPECT_FALSE(shield->activeSelf()) << "the shield fades out";
    EXPECT_GT(carrier->transform()->parent()->position().z, start.z) << "the carrier sails";

    // Bridges take no damage until the first aircraft switch.
    for (auto* bridge : bridges) EXPECT_TRUE(bridge->m_Health->m_GodMode);
    // Lifting the protection depends on the event being raised, not on which vehicle type it
    // carries.
    MessageManagerScript::PVPVehicleAlterdEvent(eVehicleType{});
    for (auto* bridge : bridges) {
        EXPECT_FALSE(bridge->m_Health->m_GodMode);
        Kill(bridge->gameObject());
    }
    EXPECT_EQ(defending, 0) << "no defending unit left: the match is won";
    carrier->SinkCarrierShip();
    const float y = carrier->transform()->parent()->position().y;
    Frames(10);
    EXPECT_LT(carrier->transform()->parent()->position().y, y);
    // Sinking raises no mission end of its own, and the destination 1000 units away has not been
    // reached.
    EXPECT_TRUE(ends.empty());
}

TEST_F(NavalBaseShipsTest, AShieldShipKilledBeforeItsBeamArrivesDoesNotLowerTheCount) {
    BuildBase();
    // This beam would need 5 s and the ship is killed after one frame, while the late ship's beam
    // needs only about 6 frames and arrives within the loop below.
    ShieldShip* early = MakeShieldShip(Vector3(3000, 0, 0));
    ShieldShip* late = MakeShieldShip(Vector3(60, 0, 0));
    Frames(1);
    Kill(early->gameObject());
    // A ship that never reported must not be subtracted, or the count would go to -1 and the late
    // ship would bring it only to 0.
    EXPECT_EQ(carrier->m_ShieldShipCount, 0);
    EXPECT_EQ(lowered, 0) << "another ship still afloat may yet power the shield";
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        TipMeetsEmitterWhenThere(late);
    }
    Frames(1);
    EXPECT_EQ(carrier->m_ShieldShipCount, 1);
    Kill(late->gameObject());
    EXPECT_EQ(carrier->m_ShieldShipCount, 0);
    EXPECT_EQ(lowered, 1) << "the last powering ship's death drops the shield";
    EXPECT_TRUE(carrier->m_StartMoving);
}

TEST_F(NavalBaseShipsTest, TheLastShieldShipSunkBeforeAnyBeamArrivedStillDropsTheShieldOnce) {
    for (int ships : {1, 2}) {
        SCOPED_TRACE(ships);
        BuildBase();
        std::vector<ShieldShip*> fleet;
        // The ships stand at 3000 and 3500 units, so no beam comes near the emitter in the single
        // frame before they are sunk.
        for (int i = 0; i < ships; ++i) fleet.push_back(MakeShieldShip(Vector3(3000.0f + 500.0f * i, 0, 0)));
        Frames(1);
        for (ShieldShip* ship : fleet) {
            // Checked before each kill: with two ships, the loss of the first must leave the
            // aircraft where it is, and only the second lowers it.
            EXPECT_EQ(lowered, 0);
            Kill(ship->gameObject());
        }
        EXPECT_EQ(carrier->m_ShieldShipCount, 0);
        EXPECT_EQ(lowered, 1) << "the aircraft goes down once, as after a powered shield";
        EXPECT_FALSE(emitter->activeSelf());
        EXPECT_TRUE(carrier->m_StartMoving);
        // The count must stay at 0 instead of turning negative, and the drop must not run a second
        // time.
        carrier->ShieldFunction(false);  // one more loss report changes nothing
        EXPECT_EQ(lowered, 1);
        EXPECT_EQ(carrier->m_ShieldShipCount, 0);
        ClearScene();
    }
}

/// The first tutorial level's shield ship, sunk at its step in each order its beam can have: the level goes
/// on to its victory 2.5 s into the aircraft's switch whatever the beam did.
TEST_F(NavalBaseShipsTest, TheTutorialsShieldShipSunkInAnyOrderOfItsBeamMovesTheLevelToItsVictory) {
    using TS = TutorialManager::TutorialState;
    // The cases differ in when the beam's contact happens: before the drag, after it, or not at
    // all before the ship sinks.
    enum class Beam { ReachedAtLocateEmitter, ReachedAfterTheDrag, NotYetArrived };
    for (Beam beam : {Beam::ReachedAtLocateEmitter, Beam::ReachedAfterTheDrag, Beam::NotYetArrived}) {
        SCOPED_TRACE(static_cast<int>(beam));
        auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        // Only the steps this path goes through are added, in the order they are visited. Each
        // waits for an event, so time alone does not move the level on.
        for (TS s : {TS::LOCATE_EMITTER, TS::SHIELD_DESC, TS::SHIELD_DESTROYED, TS::VICTORY_1}) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
        }
        tutorial->GoToState(TS::LOCATE_EMITTER, false, false);
        auto* hovren = GameObject::Create("Hovren");
        hovren->SetTag("Hovren");
        hovren->AddComponent<HealthScript>()->m_Health = 1000.0f;
        hovren->AddComponent<PlayerHovrenControllerScript>();
        BuildBase();
        // From 60 units the tip arrives within the 10 frames of beamFrames. From 3000 it needs 5
        // s, longer than the whole case, which runs for about 2.7 s.
        ShieldShip* ship = MakeShieldShip(Vector3(beam == Beam::NotYetArrived ? 3000.0f : 60.0f, 0, 0));
        ship->gameObject()->AddComponent<TypeInfoScript>()->m_UnitType = TypeInfoScript::UnitType::ShieldShip;
        ship->m_EnableEmitter = true;  // as one second after the shield's cinematic
        Frames(1);
        auto beamFrames = [&] {
            for (int i = 0; i < 10; ++i) {
                Frames(1);
                TipMeetsEmitterWhenThere(ship);
            }
        };
        if (beam == Beam::ReachedAtLocateEmitter) beamFrames();
        // The shield gains its power only in the first case; the other two have had no contact
        // yet.
        EXPECT_EQ(carrier->m_ShieldShipCount, beam == Beam::ReachedAtLocateEmitter ? 1 : 0);
        tutorial->SetNextState();  // the player's first drag
        ASSERT_EQ(tutorial->CurrentState(), TS::SHIELD_DESC);
        if (beam == Beam::ReachedAfterTheDrag) beamFrames();
        EXPECT_EQ(carrier->m_ShieldShipCount, beam == Beam::ReachedAtLocateEmitter ? 1 : 0)
            << "a beam arriving after the drag does not raise the shield";
        // Real damage is used here instead of Kill, so the death comes out of the health script's
        // own handling; 1000 far exceeds the ship's 100.
        ship->m_Health->OnTakeDamageAmount(1000.0f);
        EXPECT_EQ(tutorial->CurrentState(), TS::SHIELD_DESTROYED);
        EXPECT_EQ(lowered, 1);
        Frames(140);  // 2.33 s
        EXPECT_EQ(tutorial->CurrentState(), TS::SHIELD_DESTROYED);
        // Together with the 140 frames before, this makes 160, or 2.67 s, so the two checks
        // enclose the 2.5 s mark.
        Frames(20);
        EXPECT_EQ(tutorial->CurrentState(), TS::VICTORY_1);
        // Also sets lowered back to 0, without which the next case would count 2.
        ClearScene();
    }
}

TEST_F(NavalBaseShipsTest, CarrierReachingItsDestinationLosesTheMatchOnce) {
    BuildBase();
    // The carrier holds the transform, not a copy of the position, so moving the point after
    // BuildBase still shortens the trip.
    destination->transform()->SetPosition(Vector3(0, 0, 60));
    // One gain and one loss take the count to 1 and back to 0, which starts the carrier sailing
    // without any shield ship in the scene.
    carrier->ShieldFunction(true);
    carrier->ShieldFunction(false);
    Frames(120);
    // Exactly one event, although frames may go on after the arrival: the loss must not be raised
    // again on each of them.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], MissionManagerScript::MissionState::Failed_EnemyAtPoint);
}

// Its defences all destroyed, the carrier sinks as it sails: reaching the destination then loses nothing,
// and the win the controller ends the match with a few seconds later stands.
TEST_F(NavalBaseShipsTest, ASinkingCarrierReachingItsDestinationLosesNothing) {
    BuildBase();
    destination->transform()->SetPosition(Vector3(0, 0, 60));
    carrier->ShieldFunction(true);
    carrier->ShieldFunction(false);
    // Called before the carrier has moved. The distance and the 120 frames equal those of the
    // previous test, where they are enough to arrive, so an empty list is not for want of time.
    carrier->SinkCarrierShip();
    Frames(120);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(carrier->m_ReachedDestination);
}

TEST_F(NavalBaseShipsTest, DestroyerDeathKillsItsCrewAndTilts) {
    auto* group = GameObject::Create("DestroyerGroup");
    auto* crew = GameObject::Create("Crew");
    // The crew is a sibling of the ship under the group, not its child, so the death has to reach
    // it through the shared parent.
    crew->transform()->SetParent(group->transform(), false);
    auto* crewHealth = crew->AddComponent<HealthScript>();
    crewHealth->m_Health = 50.0f;
    auto* gob = GameObject::Create("Destroyer");
    gob->transform()->SetParent(group->transform(), false);
    gob->SetActive(false);
    auto* hullHealth = gob->AddComponent<HealthScript>();
    hullHealth->m_Health = 100.0f;
    hullHealth->m_KeepActiveOnDead = true;  // the wreck stays in the scene while it sinks
    auto* ship = gob->AddComponent<DestroyerShip>();
    gob->SetActive(true);
    EXPECT_FLOAT_EQ(ship->m_ShipSpeed, 2.0f);
    Kill(gob);
    Frames(1);
    // Any one sign of death will do, since the check is about the crew being hit and not about how
    // its object is left.
    EXPECT_TRUE(crewHealth->m_Dead || !crew->activeSelf() || crewHealth->m_Health <= 0.0f)
        << "the crew got \"OnSuicide\"";
    Frames(30, 0.1);
    // Measured as the whole angle from the unrotated pose after 3 s, which leaves the axis of the
    // tilt open.
    EXPECT_NEAR(engine::Quaternion::Angle(gob->transform()->localRotation(), engine::Quaternion::identity()),
                6.0f, 0.3f);
}

TEST_F(NavalBaseShipsTest, ShipSinksWhenDestroyedAndFloatsOtherwise) {
    auto* gob = GameObject::Create("Ship");
    gob->SetActive(false);
    gob->AddComponent<HealthScript>()->m_Health = 100.0f;
    auto* sink = gob->AddComponent<SinkShip>();
    gob->SetActive(true);
    Frames(10);
    EXPECT_FALSE(sink->m_isShipSinking);
    EXPECT_FLOAT_EQ(gob->transform()->position().y, 0.0f);
    Kill(gob);
    // Five frames at 0.2 each give 1.0 downwards. A rate of 0.2 per second would give only 0.5
    // over these 2.5 s.
    Frames(5, 0.5);
    EXPECT_NEAR(gob->transform()->position().y, -1.0f, 0.05f) << "0.2 per frame whatever the frame time";

    // Set before the floater exists: 600 leaves the component enabled, while the 300 used further
    // down makes it switch itself off.
    engine::Shader::SetGlobalMaximumLOD(600);
    auto* sea = GameObject::Create("Sea");
    sea->SetTag("WaterSimulator");
    auto* water = sea->AddComponent<WaterSimulator>();
    water->m_vWaveDir1 = engine::Vector2(1.0f, 0.0f);
    auto* floater = GameObject::Create("Floater");
    auto* buoy = floater->AddComponent<Bouyancy>();
    buoy->m_fTranslateSpeed = 100.0f;  // a whole frame's pull lands it on the sampled point
    Frames(1);
    ASSERT_TRUE(buoy->enabled());
    EXPECT_EQ(buoy->PointA, Vector3(-15, 60, 0)) << "no collider: 30-unit extents";
    EXPECT_EQ(buoy->PointB, Vector3(0, 60, 15));
    Frames(1);
    engine::Vector2 scratch;
    // The expected place comes from the same simulator, asked with no frame in between: the sample
    // point plus the wave's offset there.
    const Vector3 expected = buoy->PointA + water->CalcOffsets(scratch, buoy->PointA);
    EXPECT_NEAR((floater->transform()->position() - expected).magnitude(), 0.0f, 1e-3f);

    engine::Shader::SetGlobalMaximumLOD(300);
    auto* low = GameObject::Create("LowQuality")->AddComponent<Bouyancy>();
    Frames(1);
    EXPECT_FALSE(low->enabled()) << "nothing floats at low quality";
}

// The shipped destroyer floats on the points of its own hull (a 12 x 8 x 60 box), not on the 30-unit default.
TEST_F(NavalBaseShipsTest, TheShippedDestroyerFloatsOnItsHullsExtents) {
    // Points loading at the real assets, so the test sees the prefab as shipped and fails if its
    // hull collider is changed or lost.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::Shader::SetGlobalMaximumLOD(600);
    auto* sea = GameObject::Create("Sea");
    sea->SetTag("WaterSimulator");
    sea->AddComponent<WaterSimulator>();
    auto* ship = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/GameObjects/Destroyer"));
    ASSERT_NE(ship, nullptr);
    auto* buoy = ship->GetComponentInChildren<Bouyancy>();
    ASSERT_NE(buoy, nullptr);
    Frames(1);
    // Extents are half sizes: 12 x 8 x 60 becomes 6, 4 and 30.
    EXPECT_EQ(buoy->colliderExtents, Vector3(6, 4, 30));
}

}  // namespace
