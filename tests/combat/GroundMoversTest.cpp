/*
 * Drives ground units, a mock wheel and a helicopter rotor through fixed physics steps and checks
 * speed, height and heading. Most tests build a unit in code, set its gas, steering or target, run
 * a number of frames and compare the result with the distance or angle that this time allows. The
 * movers meet through shared settings: the AI mover takes the height setting of the transform
 * mover, and the rotor holds that mover back through a flag until its lift ends. The rotor tests
 * use a derived fixture that also switches the debug build on and off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/special/Rotator.h"
#include "combat/units/AITankPhysicsMoveScript.h"
#include "combat/units/MockWheelCollider.h"
#include "combat/units/SimplePhysicsScript.h"
#include "combat/units/TankCharacterControllerScript.h"
#include "combat/units/TankPhysicsScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "hud/placement/SimpleTransformScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Frame counts turn into time through this value: 50 frames are one second.
constexpr double kStep = 0.02;  // one physics step per frame

class GroundMoversTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Input state is global, so a key tapped by one test must not reach the next one.
        engine::InputDriver::Reset();
        testsupport::EngineTest::TearDown();
    }
    /// A flat ground whose top is at height 0.
    GameObject* Ground() {
        auto* ground = GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        // The box is 400 wide and centred on the origin, so it ends at 200 on x and z. A unit
        // placed further out has no ground below it.
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(400, 1, 400));
        return ground;
    }
    // Leaves height out, so that settling onto the ground does not count as distance driven.
    static float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

TEST_F(GroundMoversTest, MaxOrFollowSpeedIsTheFollowSpeedCappedAtTheMaximum) {
    struct Case {
        // A negative follow speed means no limit and gives the maximum of 7.5, whereas 0 is a real
        // limit and means standing still. 20 is cut to 7.5.
        float follow, expected;
    } cases[] = {{-1.0f, 7.5f}, {0.0f, 0.0f}, {3.0f, 3.0f}, {20.0f, 7.5f}};
    auto* gob = GameObject::Create("Unit");
    // The three movers share one object and are called through their common interface, so the same
    // rule is checked for each.
    IPhysicsScript* movers[] = {gob->AddComponent<SimplePhysicsScript>(),
                                gob->AddComponent<SimpleTransformScript>(),
                                gob->AddComponent<TankPhysicsScript>()};
    for (auto* mover : movers) {
        EXPECT_FLOAT_EQ(mover->GetMaxSpeed(), 7.5f);
        for (const auto& c : cases) {
            mover->SetFollowSpeed(c.follow);
            EXPECT_FLOAT_EQ(mover->GetMaxOrFollowSpeed(), c.expected) << c.follow;
        }
    }
}

TEST_F(GroundMoversTest, SimplePhysicsDrivesUpToTheFollowSpeedThenBrakesWithoutGas) {
    auto* unit = GameObject::Create("Unit");
    unit->SetActive(false);
    unit->transform()->SetPosition(Vector3(0, 2, 0));
    unit->AddComponent<engine::BoxCollider>();
    auto* body = unit->AddComponent<engine::Rigidbody>();
    // The scene has no ground. Without gravity nothing pulls the unit down, so its height of 2 can
    // be compared exactly.
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    auto* mover = unit->AddComponent<SimplePhysicsScript>();
    unit->SetActive(true);
    mover->SetGas(1.0f);
    mover->SetFollowSpeed(3.0f);
    Frames(50, kStep);
    const Vector3 v = body->velocity();
    // The drive stops once the limit is reached; one step of drive may carry it past.
    EXPECT_GE(v.z, 3.0f);
    // The upper bound is 3 + 25 * 3 * 0.02 = 4.5: the limit plus what a single step of drive can
    // add, and a little for rounding.
    EXPECT_LE(v.z, 3.0f + 25.0f * 3.0f * kStep + 1e-3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(unit->transform()->position().y, 2.0f) << "height held without gravity";
    EXPECT_TRUE(mover->m_OnGround);

    mover->SetGas(0.0f);
    Frames(25, kStep);
    EXPECT_LT(body->velocity().magnitude(), 0.05f) << "brakes without gas";

    mover->SetSteering(1.0f);
    Frames(5, kStep);
    EXPECT_GT(body->angularVelocity().y, 0.0f) << "steering right turns about up";
}

TEST_F(GroundMoversTest, TankCharacterControllerFallsToTheGroundThenDrivesAndTurns) {
    Ground();
    auto* unit = GameObject::Create("Tank");
    unit->SetActive(false);
    unit->transform()->SetPosition(Vector3(0, 3, 0));
    unit->AddComponent<engine::CharacterController>();
    auto* mover = unit->AddComponent<TankCharacterControllerScript>();
    unit->SetActive(true);
    // One second is enough to fall from height 3 and come to rest, so the drive below starts from
    // the ground.
    Frames(50, kStep);
    EXPECT_TRUE(mover->m_OnGround);
    EXPECT_NEAR(unit->transform()->position().y, 1.0f, 0.2f) << "the capsule stands on the ground";

    const Vector3 start = unit->transform()->position();
    unit->SendMessage("OnSetGas", 1.0f);
    Frames(50, kStep);
    const float moved = Flat(unit->transform()->position() - start);
    // One second at the top speed of 7.5 covers 7.5 at most. The lower bound of half that leaves
    // room for speeding up.
    EXPECT_GT(moved, 0.5f * 7.5f);
    EXPECT_LE(moved, 7.5f + 0.2f);

    // The gas goes off first, so the turn is measured without drive.
    unit->SendMessage("OnSetGas", 0.0f);
    unit->SendMessage("OnSetSteering", 1.0f);
    // The heading starts near 0 and grows by 50, so the plain difference below does not cross the
    // wrap at 360.
    const float yaw = unit->transform()->eulerAngles().y;
    Frames(50, kStep);
    EXPECT_NEAR(unit->transform()->eulerAngles().y - yaw, 50.0f, 1.0f)
        << "full steering turns 50 degrees a second";
}

TEST_F(GroundMoversTest, MockWheelTurnsByItsSteeringAndPushesItsTruck) {
    auto* truck = GameObject::Create("Truck");
    truck->AddComponent<engine::BoxCollider>();
    auto* body = truck->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* wheelObject = GameObject::Create("Wheel");
    auto* wheel = wheelObject->AddComponent<MockWheelCollider>();
    EXPECT_TRUE(wheel->isGrounded);
    wheel->steerAngle = 90.0f;
    wheel->motorTorque = 1.0f;
    wheel->radius = 0.5f;
    // The wheel is not a child of the truck; this reference is the link through which its push
    // reaches the body.
    wheel->truck = body;
    Frames(20, kStep);
    // A steering angle of 90 turns forward from +z to +x, so the dot product with right is 1 and
    // the push shows up in the x velocity.
    EXPECT_NEAR(Vector3::Dot(wheelObject->transform()->forward(), Vector3::right()), 1.0f, 1e-4f);
    EXPECT_GT(body->velocity().x, 0.0f);
    EXPECT_GT(Vector3::Dot(truck->transform()->forward(), Vector3::right()), 0.9f)
        << "the truck turns with it";

    wheel->radius = 0.0f;
    Frames(1, kStep);  // the push of the last frame still lands in this step
    // Cleared after that frame and not before it, or the leftover push would appear as speed in
    // the check below.
    body->SetVelocity(Vector3::zero());
    Frames(5, kStep);
    EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0.0f) << "a wheel without a radius pushes nothing";
}

TEST_F(GroundMoversTest, SimpleTransformMoverKeepsToTheGroundAndHoldsStillWhileItsFlightIsDelayed) {
    Ground();
    auto* unit = GameObject::Create("Jeep");
    unit->SetActive(false);
    unit->transform()->SetPosition(Vector3(0, 0.7f, 0));
    auto* mover = unit->AddComponent<SimpleTransformScript>();
    auto* ai = unit->AddComponent<AITankPhysicsMoveScript>();
    // Set while the unit is inactive, because the AI mover copies it on activation; the check
    // right after SetActive runs no frame in between.
    mover->m_freezeHeight = false;
    unit->SetActive(true);
    EXPECT_FALSE(ai->m_freezeHeight) << "the AI mover takes the setting of the transform mover";
    // With the AI mover off, gas, speed and steer point come from this test alone.
    ai->SetEnabled(false);

    mover->SetGas(1.0f);
    mover->SetFollowSpeed(2.0f);
    // The mover turns towards its steer point: one far ahead keeps it driving straight.
    mover->SetSteerPos(Vector3(0, 0, 100));
    Frames(50, kStep);
    // One second at a follow speed of 2 gives z = 2.
    EXPECT_NEAR(unit->transform()->position().z, 2.0f, 0.05f);
    EXPECT_NEAR(unit->transform()->position().y, 0.0f, 1e-4f) << "set onto the ground below";

    mover->m_isFlightDelayed = true;
    // Gas and follow speed are still set: without the flag these 10 frames would carry the unit
    // another 2 * 0.2 = 0.4, far outside the tolerance.
    Frames(10, kStep);
    EXPECT_NEAR(unit->transform()->position().z, 2.0f, 0.05f);

    mover->m_isFlightDelayed = false;
    // x = 1000 lies well past the edge of the ground at 200, so the search below the unit finds
    // nothing.
    unit->transform()->SetPosition(Vector3(1000, 0, 0));
    auto* body = unit->AddComponent<engine::Rigidbody>();
    // Starts kinematic so that the change to a falling body can be seen; the mover has to make it
    // within one frame.
    body->SetIsKinematic(true);
    Frames(1, kStep);
    EXPECT_FALSE(body->isKinematic()) << "no ground below: the body falls";
}

class RotatorTest : public GroundMoversTest {
protected:
    // The reversing key is a developer tool: the tests that use it run as a debug build.
    void SetUp() override {
        GroundMoversTest::SetUp();
        engine::Application::SetIsDebugBuild(true);
    }
    void TearDown() override {
        // The debug flag is global, so it is put back before the base class tears down and later
        // tests run as a release build.
        engine::Application::SetIsDebugBuild(false);
        GroundMoversTest::TearDown();
    }
    /// A rotor of 10 degrees per step about y whose curve adds `step` degrees per physics step.
    Rotator* Rotor(float step) {
        auto* gob = GameObject::Create("Heli");
        gob->transform()->SetPosition(Vector3(0, 1, 0));
        auto* rotor = gob->AddComponent<Rotator>();
        rotor->rotationY = 10.0f;
        rotor->m_deltaTime = 1.0f;
        // A constant curve makes the gain the same in each step, so rotor speed can be counted in
        // frames: with a step of 1, the full 10 is reached after about 10 frames.
        rotor->m_accelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, step);
        return rotor;
    }
    // The tap is only noticed while frames run, so two pass here; tests that count frames after a
    // reversal have these two on top.
    void Reverse() {
        engine::InputDriver::TapKey(engine::KeyCode::Return);
        Frames(2, kStep);
    }
    float Height(Rotator* r) const { return r->transform()->position().y; }
};

TEST_F(RotatorTest, LiftsFromThirtyPercentRotorSpeedAndStopsExactlyAtItsHeightStillSpinning) {
    auto* rotor = Rotor(1.0f);
    for (int i = 0; i < 6; ++i) {
        Frames(1, kStep);
        // 3 is 30 % of the rotor speed of 10. Gaining 1 per step, the rotor crosses it within the
        // six frames, so both branches are reached.
        if (rotor->m_localRotation.y < 3.0f)
            EXPECT_FLOAT_EQ(Height(rotor), 1.0f) << "below 30 % of the rotor speed nothing lifts";
        else
            EXPECT_GT(Height(rotor), 1.0f) << rotor->m_localRotation.y;
    }
    Frames(400, kStep);
    // The start height is 1 and no flight point is given, so the rotor climbs 10 to stop at 11.
    EXPECT_FLOAT_EQ(Height(rotor), 11.0f);
    EXPECT_TRUE(rotor->m_disableFlight);
    EXPECT_FLOAT_EQ(rotor->m_localRotation.y, 10.0f);
    const float yaw = rotor->transform()->eulerAngles().y;
    Frames(1, kStep);
    // Adding 360 before the remainder handles the wrap: from 355 to 5 the sum is 5 - 355 + 360 =
    // 10, and from 5 to 15 it is 370, which also leaves 10.
    EXPECT_NEAR(std::fmod(rotor->transform()->eulerAngles().y - yaw + 360.0f, 360.0f), 10.0f, 1e-2f);

    Reverse();
    Frames(50, kStep);
    EXPECT_FLOAT_EQ(Height(rotor), 11.0f) << "after the flight a reversal only spins down";
    EXPECT_LE(rotor->m_localRotation.y, 0.0f);
}

TEST_F(RotatorTest, AReleaseBuildIgnoresTheReversingKey) {
    auto* rotor = Rotor(1.0f);
    Frames(20, kStep);
    // Switched off only after the rotor has spun up, so the build type is what decides whether the
    // key press counts.
    engine::Application::SetIsDebugBuild(false);
    Reverse();
    Frames(20, kStep);
    EXPECT_EQ(rotor->m_dir, 1);
    EXPECT_GT(rotor->m_localRotation.y, 9.0f) << "the rotor kept spinning up";
}

TEST_F(RotatorTest, AReversalDuringTheClimbLandsExactlyOnTheStartOrStopsWhereTheRotorStops) {
    // From a speed of about 10, a loss of 0.01 per step takes some 1000 steps and leaves time to
    // sink to the start, while a loss of 1 stops the rotor after about 10.
    for (const float spinDown : {0.01f, 1.0f}) {
        auto* rotor = Rotor(1.0f);
        Frames(20, kStep);
        ASSERT_GT(Height(rotor), 1.4f);
        // The curve is swapped after the climb, so both passes reverse from the same height and
        // speed.
        rotor->m_accelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, spinDown);
        Reverse();
        Frames(1500, kStep);
        if (spinDown < 0.5f) {
            EXPECT_FLOAT_EQ(Height(rotor), 1.0f) << "a slow spin-down sinks all the way";
            EXPECT_TRUE(rotor->m_disableFlight);
        } else {
            EXPECT_GT(Height(rotor), 1.05f) << "a quick spin-down stops the sinking first";
            EXPECT_FALSE(rotor->m_disableFlight);
        }
        // Removed at once, so the rotor of this pass does not answer the key press of the next.
        engine::Object::DestroyImmediate(rotor->gameObject());
    }
}

TEST_F(RotatorTest, AFlightNodeIsTheFlightPointAndHoldsTheMoverUntilTheLiftEnds) {
    auto* node = GameObject::Create("FlightNode");
    node->transform()->SetPosition(Vector3(0, 4, 0));
    auto* heli = GameObject::Create("Heli");
    heli->transform()->SetPosition(Vector3(0, 1, 0));
    auto* mover = heli->AddComponent<SimpleTransformScript>();
    mover->m_CanFly = true;
    auto* rotorObject = GameObject::Create("Rotor");
    rotorObject->transform()->SetParent(heli->transform(), false);
    auto* rotor = rotorObject->AddComponent<Rotator>();
    rotor->rotationY = 10.0f;
    rotor->m_deltaTime = 1.0f;
    rotor->m_accelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // The rotor is a child of the helicopter; with this target the lift moves the parent, and the
    // rotor rides along.
    rotor->m_flyTarget = heli->transform();
    rotor->m_aiPathNode = node;
    Frames(2, kStep);
    EXPECT_TRUE(mover->m_isFlightDelayed);
    Frames(200, kStep);
    // The helicopter stops at the node's height of 4, not 10 above its start, which would be 11.
    EXPECT_EQ(heli->transform()->position(), Vector3(0, 4, 0));
    EXPECT_FALSE(mover->m_isFlightDelayed);
}

}  // namespace
