#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FreeFallMatchesTheStepIntegration) {
    auto* rb = Ball("Ball", {0, 100, 0});
    const long long start = World::Get().time().fixedStepCount;
    Steps(100);
    const double n = static_cast<double>(World::Get().time().fixedStepCount - start);
    ASSERT_EQ(n, 100);
    // Semi-implicit Euler: v += g dt, then x += v dt, so after n steps the drop is g dt^2 n (n + 1) / 2.
    const double dt = World::Get().time().fixedDeltaTime;
    const double drop = 9.81 * dt * dt * n * (n + 1) / 2;  // 19.81 units after 2 s
    EXPECT_NEAR(rb->transform()->position().y, 100 - drop, 1e-3);
    EXPECT_NEAR(rb->velocity().y, -9.81 * dt * n, 1e-3);
}

TEST_F(BodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float amount;
        float expected;  // velocity after one step, mass 2
    };
    const Case cases[] = {
        {ForceMode::Impulse, 2, 1},
        {ForceMode::VelocityChange, 2, 2},
        {ForceMode::Force, 100, 1},  // 100 / 2 * 0.02
        {ForceMode::Acceleration, 50, 1},
    };
    for (const Case& c : cases) {
        World::Reset();
        auto* rb = Ball("Ball", {0, 0, 0}, 0.5f, false);
        rb->SetMass(2);
        rb->AddForce({c.amount, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4) << static_cast<int>(c.mode);
        Steps(1);  // forces last one step; impulses are not repeated
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4) << static_cast<int>(c.mode);
    }
}

TEST_F(BodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
    auto* near = Ball("Near", {2, 0, 0}, 0.5f, false);
    auto* far = Ball("Far", {0, 0, -6}, 0.5f, false);
    auto* outside = Ball("Outside", {0, 12, 0}, 0.5f, false);
    Steps(1);
    for (auto* rb : {near, far, outside})
        rb->AddExplosionForce(100, Vector3::zero(), 10, 0, ForceMode::Impulse);
    // Impulse 100 * (1 - d / 10) on unit mass.
    EXPECT_NEAR(near->velocity().x, 80, 1e-3);
    EXPECT_NEAR(near->velocity().y, 0, 1e-3);
    EXPECT_NEAR(far->velocity().z, -40, 1e-3);
    EXPECT_EQ(outside->velocity(), Vector3::zero());
    // Radius 0: full force at any distance; the upwards modifier tilts the push up.
    outside->AddExplosionForce(10, {0, 12, -30}, 0, 0, ForceMode::Impulse);
    EXPECT_NEAR(outside->velocity().z, 10, 1e-3);
    near->SetVelocity(Vector3::zero());
    near->AddExplosionForce(10, Vector3::zero(), 0, 2, ForceMode::Impulse);
    EXPECT_GT(near->velocity().y, 0);
    Steps(10);
    EXPECT_GT(near->transform()->position().x, 2.5f);
}

// A shot: a body whose only collider is a trigger. It must fly, fall and slow exactly as a solid ball of the
// same settings does (in a lane of its own), by the step rule: drag scales the speed by 1 - drag dt, then
// gravity adds g dt and the position takes v dt. It meets a wall ahead one step after the step that takes it
// into the wall (the pair is found from the pose before the step's move).
TEST_F(BodyTest, ABodyWithOnlyATriggerMovesAsASolidBallAndMeetsTheWallAhead) {
    struct Case {
        bool gravity;
        float drag;
        float speed;  // along +x
        int enterStep;
    };
    // Wall face at x 9.5, shot radius 0.2: inside once x > 9.3.
    const Case cases[] = {
        {false, 0, 10, 48},     // x = 0.2 k: 9.2 at 46, 9.4 at 47
        {true, 0, 7, 68},       // x = 0.14 k: 9.24 at 66, 9.38 at 67
        {false, 0.5f, 12, 51},  // x = 23.76 (1 - 0.99^k): 9.24 at 49, 9.385 at 50
    };
    const double dt = 0.02;
    for (const Case& c : cases) {
        World::Reset();
        auto* wall = Box("Wall", {10, 0, 0}, {1, 40, 4});
        auto* wallLog = wall->gameObject()->AddComponent<physicstest::ContactRecorder>();
        auto* shotObject = GameObject::Create("Shot");
        auto* trigger = shotObject->AddComponent<SphereCollider>();
        trigger->SetRadius(0.2f);
        trigger->SetIsTrigger(true);
        auto* shot = shotObject->AddComponent<Rigidbody>();
        Rigidbody* ball = Ball("Ball", {0, 0, 50}, 0.2f);
        for (Rigidbody* rb : {shot, ball}) {
            rb->SetUseGravity(c.gravity);
            rb->SetDrag(c.drag);
            rb->SetVelocity({c.speed, 0, 0});
        }
        int entered = 0;
        for (int step = 1; step <= 80; ++step) {
            Steps(1);
            if (!entered && wallLog->Count("TriggerEnter") == 1) entered = step;
            const Vector3 s = shot->transform()->position(), b = ball->transform()->position();
            ASSERT_EQ(s.x, b.x) << "step " << step;
            ASSERT_EQ(s.y, b.y) << "step " << step;
            ASSERT_EQ(shot->velocity().x, ball->velocity().x) << "step " << step;
            ASSERT_EQ(shot->velocity().y, ball->velocity().y) << "step " << step;
            if (step != 40) continue;
            const double r = 1 - c.drag * dt, n = step;
            const double x =
                c.drag == 0 ? c.speed * dt * n : c.speed * dt * r * (1 - std::pow(r, n)) / (1 - r);
            EXPECT_NEAR(s.x, x, 1e-3);
            EXPECT_NEAR(s.y, c.gravity ? -9.81 * dt * dt * n * (n + 1) / 2 : 0.0, 1e-3);
        }
        EXPECT_EQ(entered, c.enterStep) << "speed " << c.speed;
        EXPECT_EQ(wallLog->log.front().other, "Shot");
    }
}

TEST_F(BodyTest, DragSlowsAndConstraintsHoldAxes) {
    auto* rb = Ball("Ball", {0, 0, 0}, 0.5f, false);
    rb->SetDrag(5);
    rb->SetVelocity({10, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 9.0f, 1e-4);  // 10 * (1 - 5 * 0.02)
    auto* held = Ball("Held", {5, 10, 0});
    held->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(held->freezeRotation());
    held->SetVelocity({1, 0, 0});
    held->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Steps(50);
    EXPECT_NEAR(held->transform()->position().y, 10, 1e-4);
    EXPECT_NEAR(held->transform()->position().x, 6, 1e-3);
    EXPECT_EQ(held->angularVelocity(), Vector3::zero());
}

TEST_F(BodyTest, ALongBoxSpunNearItsMiddleAxisTumblesWhileACubeAndAStillBoxKeepTheirSpin) {
    // Euler's equations: a spin near the middle axis of inertia is unstable (the box tumbles), a cube's
    // isotropic inertia keeps any spin axis, and a body without spin or torque stays unturned.
    auto body = [&](const std::string& name, const Vector3& pos, const Vector3& size, const Vector3& spin) {
        Rigidbody* rb = Box(name, pos, size)->gameObject()->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        rb->SetAngularVelocity(spin);
        return rb;
    };
    const Vector3 longSpin(0.05f, 3, 0.05f), cubeSpin(1, 2, 0.5f);
    Rigidbody* longBox = body("Long", {0, 0, 0}, {0.4f, 1, 3}, longSpin);
    Rigidbody* cube = body("Cube", {20, 0, 0}, {1, 1, 1}, cubeSpin);
    Rigidbody* still = body("Still", {40, 0, 0}, {0.4f, 1, 3}, Vector3::zero());
    const Quaternion stillPose = still->transform()->rotation();
    Steps(100);
    EXPECT_GT(Vector3::Angle(longBox->angularVelocity(), longSpin), 20.0f);
    EXPECT_LT(Vector3::Angle(cube->angularVelocity(), cubeSpin), 0.01f);
    EXPECT_EQ(still->angularVelocity(), Vector3::zero());
    EXPECT_EQ(still->transform()->rotation(), stillPose);
    // Once pushed, the still box turns as a spun one does.
    still->AddTorque({0.02f, 1, 0.02f}, ForceMode::VelocityChange);
    Steps(100);
    EXPECT_GT(Vector3::Angle(still->angularVelocity(), Vector3(0.02f, 1, 0.02f)), 5.0f);
}

TEST_F(BodyTest, TransformMovesInCodeTeleportTheBody) {
    auto* rb = Ball("Ball", {0, 0, 0}, 0.5f, false);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    rb->transform()->SetPosition({50, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 50.02f, 1e-4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({50.02f, 10, 0}, Vector3::down(), hit, 100));
    EXPECT_EQ(hit.rigidbody(), rb);
}

TEST_F(BodyTest, KinematicBodiesMoveOnlyAsTold) {
    auto* rb = Ball("Lift", {0, 0, 0});
    rb->SetIsKinematic(true);
    rb->AddForce({100, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), Vector3::zero());  // no gravity or forces
    rb->MovePosition({0, 1, 0});
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(rb->transform()->position(), Vector3::zero());  // at the next step
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().y, 1, 1e-5);
    EXPECT_NEAR(rb->transform()->eulerAngles().y, 90, 1e-3);
    rb->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(rb->transform()->position().y, 1);
}

TEST_F(BodyTest, SleepStopsABodyUntilWoken) {
    auto* rb = Ball("Ball", {0, 10, 0});
    Steps(5);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    const float y = rb->transform()->position().y;
    Steps(20);
    EXPECT_EQ(rb->transform()->position().y, y);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    Steps(5);
    EXPECT_LT(rb->transform()->position().y, y);
}

TEST_F(BodyTest, ChildCollidersFormTheBodyShape) {
    auto* root = GameObject::Create("Truck");
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    auto* cab = Box("Cab", {0, 0, 0});
    cab->transform()->SetParent(root->transform());
    cab->transform()->SetLocalPosition({0, 0, 2});
    root->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(cab->attachedRigidbody(), rb);
    rb->SetVelocity({0, 1, 0});
    Steps(50);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 10}, Vector3::back(), hit, 100));
    EXPECT_EQ(hit.collider(), cab);
    EXPECT_EQ(hit.transform(), root->transform());  // the body's object
    EXPECT_NEAR(cab->transform()->position().y, 1, 1e-3);
    EXPECT_NEAR(rb->centerOfMass().z, 2, 1e-4);
}

/// A pile of crates dropped on a floor, one of them pushed by an explosion; the start and end poses.
struct Pile {
    std::vector<Vector3> start, end;
    std::vector<float> poses;  // every end position and rotation component, for exact comparison
};

Pile RunPile() {
    World::Reset();
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    Pile pile;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        auto* go = GameObject::Create("Crate");
        go->transform()->SetPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
        go->transform()->SetRotation(Quaternion::Euler(i * 7.0f, i * 13.0f, 0));
        go->AddComponent<BoxCollider>();
        bodies.push_back(go->AddComponent<Rigidbody>());
        pile.start.push_back(go->transform()->position());
    }
    bodies[3]->AddExplosionForce(50, {0, 0, 0}, 20, 1, ForceMode::Impulse);
    World::Get().RunFrames(150, 0.02);
    for (auto* rb : bodies) {
        const Vector3 p = rb->transform()->position();
        const Quaternion q = rb->transform()->rotation();
        pile.end.push_back(p);
        pile.poses.insert(pile.poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return pile;
}

TEST_F(BodyTest, IdenticalRunsGiveIdenticalPoses) {
    const Pile first = RunPile();
    const Pile second = RunPile();
    EXPECT_EQ(first.poses, second.poses);
    // The runs simulated something: the explosion threw crate 3 up, every other crate fell, and none
    // went through the floor.
    for (size_t i = 0; i < first.end.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT((first.end[i] - first.start[i]).magnitude(), 0.3f);
        if (i == 3)
            EXPECT_GT(first.end[i].y, first.start[i].y + 1);
        else
            EXPECT_LT(first.end[i].y, first.start[i].y);
        EXPECT_GT(first.end[i].y, 0.4f);
    }
}

TEST_F(BodyTest, WheelsReportGrounding) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 0.6f, 0});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    car->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 2});
    auto* wheelObject = GameObject::Create("Wheel");
    wheelObject->transform()->SetParent(car->transform(), false);
    auto* wheel = wheelObject->AddComponent<WheelCollider>();
    wheel->SetRadius(0.4f);
    wheel->SetSuspensionDistance(0.3f);
    Steps(1);
    EXPECT_TRUE(wheel->isGrounded());  // 0.6 above the ground, reach 0.7
    car->transform()->SetPosition({0, 2, 0});
    Steps(1);
    EXPECT_FALSE(wheel->isGrounded());
    car->transform()->SetRotation(Quaternion::Euler(0, 0, 180));  // upside down: the ray points up
    car->transform()->SetPosition({0, 0.6f, 0});
    Steps(1);
    EXPECT_FALSE(wheel->isGrounded());
}

TEST_F(BodyTest, CharacterControllerSlidesAndLands) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("Wall", {5, 1, 0}, {1, 4, 40});
    auto* go = GameObject::Create("Soldier");
    go->transform()->SetPosition({0, 3, 0});
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    // Falls until it lands.
    for (int i = 0; i < 100 && !cc->isGrounded(); ++i) cc->Move({0, -0.1f, 0});
    ASSERT_TRUE(cc->isGrounded());
    EXPECT_NEAR(go->transform()->position().y, 0, 0.1f);
    // Walks along the ground, staying grounded, and stops at the wall.
    for (int i = 0; i < 100; ++i) {
        cc->Move({0.1f, 0, 0.05f});
        EXPECT_TRUE(cc->isGrounded()) << i;
    }
    EXPECT_NEAR(go->transform()->position().x, 4.0f, 0.1f);  // wall face at 4.5, radius 0.5
    EXPECT_GT(go->transform()->position().z, 4.0f);          // slid along it
    EXPECT_TRUE((cc->Move({0.1f, 0, 0}) & CollisionFlags::Sides) == CollisionFlags::Sides);
}

TEST_F(BodyTest, CharacterControllerWalksThroughTriggersAndTheyNoticeIt) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto* zone = Box("Zone", {3, 1, 0}, {1, 2, 2});
    zone->SetIsTrigger(true);
    auto* log = zone->gameObject()->AddComponent<physicstest::ContactRecorder>();
    auto* go = GameObject::Create("Soldier");
    go->transform()->SetPosition({0, 0.1f, 0});
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    for (int i = 0; i < 60; ++i) {
        cc->Move({0.1f, -0.05f, 0});
        Steps(1);
    }
    EXPECT_NEAR(go->transform()->position().x, 6.0f, 0.01f);  // the trigger does not block
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_EQ(log->Count("TriggerExit"), 1);
    EXPECT_EQ(log->Count("CollisionEnter"), 0);
}

TEST_F(BodyTest, BodyAndCollidersReadTheirFieldsFromContent) {
    WriteContent("scenes/arena.json", R"({"name": "arena", "objects": [
        {"name": "Ramp", "layer": "Ground", "position": [0, 0, 0], "components": [
            {"type": "BoxCollider", "center": [0, 1, 0], "size": [4, 2, 4]}]},
        {"name": "Zone", "position": [10, 0, 0], "components": [
            {"type": "SphereCollider", "radius": 3, "isTrigger": true}]},
        {"name": "Rock", "position": [0, 10, 0], "components": [
            {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2},
            {"type": "Rigidbody", "mass": 5, "drag": 0.5, "useGravity": false, "isKinematic": false}]}]})");
    SceneManager::LoadScene("arena");
    auto* rock = GameObject::Find("Rock")->GetComponent<Rigidbody>();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->mass(), 5);
    EXPECT_FALSE(rock->useGravity());
    EXPECT_EQ(rock->drag(), 0.5f);
    EXPECT_TRUE(GameObject::Find("Zone")->GetComponent<Collider>()->isTrigger());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 100, LayerMask::GetMask({"Ground"})));
    EXPECT_NEAR(hit.point().y, 2, 1e-3);
    ASSERT_TRUE(Physics::Raycast({0, 10, -10}, Vector3::forward(), hit, 100));
    EXPECT_NEAR(hit.point().z, -1.5f, 1e-3);
    Steps(10);
    EXPECT_EQ(rock->transform()->position().y, 10);
}

}  // namespace
