/*
 * Runs small scenes through the physics step and checks which contact callbacks arrive, how often,
 * in what order and with what data. Two fixture helpers build the scenes, a ball crossing a
 * trigger gate and a crate falling on a floor, and leave pointers to the objects and their
 * recorders in the fixture. A test calls a helper first, adds further behaviours or layer rules,
 * runs the steps and then reads the logs. Other cases cover contacts ended by a layer change,
 * objects removed inside a callback, and two overlapping colliders without bodies.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ContactRecorder;
using physicstest::PhysicsTest;

namespace {

// Holds the scene pointers that the helpers fill. A pointer is null until its helper has run, and
// calling the helper again overwrites it.
class ContactTest : public PhysicsTest {
protected:
    // A ball flying along +x at 10 units per second through a trigger box at x = 5.
    Rigidbody* FlyThroughGate(int ballLayer = 0, int gateLayer = 0) {
        // The gate spans x 4.5 to 5.5, so a ball of radius 0.5 overlaps it while its centre is
        // between 4 and 6. At 0.2 units per step that lasts about ten steps.
        gate = Box("Gate", {5, 0, 0}, {1, 4, 4}, gateLayer);
        gate->SetIsTrigger(true);
        gateLog = gate->gameObject()->AddComponent<ContactRecorder>();
        // Gravity is off so that the ball stays at y 0 and goes through the middle of the gate.
        ball = Ball("Ball", {0, 0, 0}, 0.5f, false, ballLayer);
        ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
        ball->SetVelocity({10, 0, 0});
        return ball;
    }
    // A box dropped from a height onto a static floor.
    void DropOnFloor(int boxLayer = 0, int floorLayer = 0) {
        // The floor's top face is at y 0; the slab reaches down to y -1.
        floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, floorLayer);
        floorLog = floor->gameObject()->AddComponent<ContactRecorder>();
        auto* go = GameObject::Create("Crate");
        go->SetLayer(boxLayer);
        // The crate's lower face starts at y 1.5, and its centre comes to rest near 0.5.
        go->transform()->SetPosition({0, 2, 0});
        go->AddComponent<BoxCollider>();
        crate = go->AddComponent<Rigidbody>();
        crateLog = go->AddComponent<ContactRecorder>();
    }
    BoxCollider* gate = nullptr;
    BoxCollider* floor = nullptr;
    Rigidbody* ball = nullptr;
    Rigidbody* crate = nullptr;
    ContactRecorder* gateLog = nullptr;
    ContactRecorder* ballLog = nullptr;
    ContactRecorder* floorLog = nullptr;
    ContactRecorder* crateLog = nullptr;
};

TEST_F(ContactTest, PassingThroughATriggerEntersOnceAndExitsOnce) {
    FlyThroughGate();
    Steps(100);  // 20 units: in and out again
    // Both sides of the pair must see the same sequence: one entry first, stays between, one exit
    // last.
    for (ContactRecorder* r : {gateLog, ballLog}) {
        EXPECT_EQ(r->Count("TriggerEnter"), 1);
        EXPECT_EQ(r->Count("TriggerExit"), 1);
        EXPECT_GT(r->Count("TriggerStay"), 3);
        EXPECT_EQ(r->Count("CollisionEnter"), 0);
        ASSERT_FALSE(r->log.empty());
        EXPECT_EQ(r->log.front().what, "TriggerEnter");
        EXPECT_EQ(r->log.back().what, "TriggerExit");
    }
    EXPECT_EQ(gateLog->log.front().other, "Ball");
    EXPECT_EQ(ballLog->log.front().other, "Gate");
    EXPECT_NEAR(ball->transform()->position().x, 20.0f, 0.05f);  // triggers do not slow it
}

TEST_F(ContactTest, IgnoredLayerPairsNeverReportContacts) {
    Physics::IgnoreLayerCollision(8, 16);
    // The pair is set as (8, 16) and read back as (16, 8), because the order of the layers must
    // not matter. Layer 8 against itself stays unaffected.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(16, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    FlyThroughGate(16, 8);
    DropOnFloor(16, 8);
    Steps(100);
    EXPECT_TRUE(gateLog->log.empty());
    EXPECT_TRUE(ballLog->log.empty());
    EXPECT_TRUE(floorLog->log.empty());
    EXPECT_TRUE(crateLog->log.empty());
    EXPECT_LT(crate->transform()->position().y, -5.0f);  // fell through the floor
}

TEST_F(ContactTest, IgnoringLayersAfterContactBeganStopsTheContact) {
    DropOnFloor(16, 8);
    // Falling 1.5 units takes about 0.55 s, or 28 steps, so the crate is already on the floor
    // after 60.
    Steps(60);
    ASSERT_EQ(crateLog->Count("CollisionEnter"), 1);
    Physics::IgnoreLayerCollision(16, 8);
    Steps(60);
    // The slab's underside is at y -1, so a centre below that shows the crate sinking through and
    // not merely resting lower.
    EXPECT_LT(crate->transform()->position().y, -1.0f);
    const int stays = crateLog->Count("CollisionStay");
    Steps(5);
    EXPECT_EQ(crateLog->Count("CollisionStay"), stays);
}

TEST_F(ContactTest, LandingReportsContactPointsNormalsAndImpactVelocity) {
    DropOnFloor();
    Steps(100);
    ASSERT_EQ(crateLog->Count("CollisionEnter"), 1);
    ASSERT_EQ(floorLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog->Count("CollisionExit"), 0);
    EXPECT_GT(crateLog->Count("CollisionStay"), 10);
    // The entry call is logged before any stay, so the front record is the landing. The reference
    // points into the log's vector, so no step may run while it is in use.
    const auto& landed = crateLog->log.front();
    EXPECT_EQ(landed.other, "Floor");
    ASSERT_FALSE(landed.contacts.empty());
    for (const ContactPoint& p : landed.contacts) {
        EXPECT_NEAR(p.normal().y, 1.0f, 1e-3f);  // towards the crate
        EXPECT_NEAR(p.point().y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider()->gameObject()->name(), "Crate");
        EXPECT_EQ(p.otherCollider()->gameObject()->name(), "Floor");
    }
    // Fell 1.5 units: about 5.4 units per second at impact, the floor rising towards the crate.
    EXPECT_NEAR(landed.relativeVelocity.y, 5.4f, 0.3f);
    // The floor's record describes the same impact from the other side, so normal and relative
    // velocity both change sign.
    const auto& seen = floorLog->log.front();
    EXPECT_NEAR(seen.contacts.front().normal().y, -1.0f, 1e-3f);
    EXPECT_NEAR(seen.relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);  // resting on the floor
}

TEST_F(ContactTest, CallbacksReachEveryBehaviourOfTheObjectEvenDisabledOnes) {
    FlyThroughGate();
    auto* second = gate->gameObject()->AddComponent<ContactRecorder>();
    second->SetEnabled(false);
    Steps(100);
    EXPECT_EQ(second->Count("TriggerEnter"), 1);
    EXPECT_EQ(second->Count("TriggerExit"), 1);
}

/// Takes the entering and leaving calls only.
class EnterExitCounter : public Behaviour {
public:
    // Trigger and collision entries share one count, while exits counts triggers only, so a
    // collision that ends leaves it unchanged.
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

// Overrides the staying calls alone; the tests attach it through a derived class that adds
// nothing.
class StayCounter : public Behaviour {
public:
    int triggerStays = 0, collisionStays = 0;
    void OnTriggerStay(Collider*) override { ++triggerStays; }
    void OnCollisionStay(const Collision&) override { ++collisionStays; }
};

/// Takes the staying calls through its base.
class InheritedStay : public StayCounter {};

TEST_F(ContactTest, StayingCallsReachBehavioursTakingThemThroughABaseAndTheOthersStillEnterAndExit) {
    FlyThroughGate();
    auto* gateEdges = gate->gameObject()->AddComponent<EnterExitCounter>();
    auto* ballStays = ball->gameObject()->AddComponent<InheritedStay>();
    // A gate whose only behaviour takes no staying call, beside one that takes them all.
    auto* bare = Box("BareGate", {12, 0, 0}, {1, 4, 4});
    // This gate is touched while the ball's centre is between x 11 and 13, well within the 20
    // units it flies.
    bare->SetIsTrigger(true);
    auto* bareEdges = bare->gameObject()->AddComponent<EnterExitCounter>();
    Steps(100);
    EXPECT_EQ(gateEdges->enters, 1);
    EXPECT_EQ(gateEdges->exits, 1);
    EXPECT_EQ(bareEdges->enters, 1);
    EXPECT_EQ(bareEdges->exits, 1);
    EXPECT_GT(ballLog->Count("TriggerStay"), 6);
    EXPECT_EQ(ballStays->triggerStays, ballLog->Count("TriggerStay")) << "every staying frame, both gates";

    // The crate falls at x 0, clear of the gate at 5 and of the ball, which has flown to about 20,
    // so the crate meets only the floor.
    DropOnFloor();
    auto* crateStays = crate->gameObject()->AddComponent<InheritedStay>();
    auto* floorEdges = floor->gameObject()->AddComponent<EnterExitCounter>();
    Steps(150);
    EXPECT_EQ(floorEdges->enters, 1);
    EXPECT_GT(crateLog->Count("CollisionStay"), 10);
    EXPECT_EQ(crateStays->collisionStays, crateLog->Count("CollisionStay"));
}

// Removes the other object of the pair, not its own. The deactivate flag wins over immediate; with
// both false the object goes through Destroy.
class DestroyOnEnter : public Behaviour {
public:
    bool immediate = true;
    bool deactivate = false;
    void OnTriggerEnter(Collider* other) override {
        if (deactivate)
            other->gameObject()->SetActive(false);
        else if (immediate)
            Object::DestroyImmediate(other->gameObject());
        else
            Object::Destroy(other->gameObject());
    }
};

TEST_F(ContactTest, ObjectsDestroyedOrDeactivatedInACallbackAreSafe) {
    for (int mode = 0; mode < 3; ++mode) {
        World::Reset();
        FlyThroughGate();
        auto* killer = gate->gameObject()->AddComponent<DestroyOnEnter>();
        // Mode 0 destroys at once, mode 1 uses Destroy, and mode 2 deactivates.
        killer->immediate = mode == 0;
        killer->deactivate = mode == 2;
        // The gate's recorder comes first and sees the entry; nothing after the ball is gone.
        Ref<GameObject> ballObject = ball->gameObject();
        Steps(100);
        EXPECT_EQ(gateLog->Count("TriggerEnter"), 1) << mode;
        EXPECT_EQ(gateLog->Count("TriggerStay"), 0) << mode;
        EXPECT_EQ(gateLog->Count("TriggerExit"), 0) << mode;
        // The reference turns false once the ball is destroyed, while a deactivated ball still
        // exists. In the first two modes the raw ball and ballLog pointers must not be used after
        // the steps.
        EXPECT_EQ(static_cast<bool>(ballObject), mode == 2) << mode;
    }
}

// Neither box has a Rigidbody, so even a full overlap at the origin must report nothing.
TEST_F(ContactTest, StaticTriggerAndStaticColliderDoNotMeet) {
    Box("Gate", {0, 0, 0})->SetIsTrigger(true);
    auto* log = Box("Wall", {0, 0, 0})->gameObject()->AddComponent<ContactRecorder>();
    Steps(5);
    EXPECT_TRUE(log->log.empty());
}

}  // namespace
