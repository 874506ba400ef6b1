/*
 * Checks components that move, turn or wake units, along with the statistics raised for a VIP
 * vehicle. Objects are built in code and stepped with Frames, and results are read from
 * transforms, enabled flags or recorded events. Where a component needs references before it
 * starts, its object is deactivated, filled in and activated again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/special/LookAtScript.h"
#include "combat/special/RotatorScript.h"
#include "combat/special/VIPVehicleScript.h"
#include "combat/units/AIHelicopterBobScript.h"
#include "combat/units/AIPanicArea.h"
#include "combat/units/AITankPhysicsMoveScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MotionComponentsTest : public testsupport::EngineTest {};

TEST_F(MotionComponentsTest, RotatorTurnsPerFrameSoItsRateFollowsTheFrameRate) {
    for (int fps : {60, 30}) {
        auto* gob = GameObject::Create("Rotor");
        gob->AddComponent<RotatorScript>()->RotateAmount = Vector3(0, 1, 0);
        Frames(fps / 2, 1.0 / fps);  // half a second
        // RotateAmount is applied once a frame, not scaled by time: half a second gives 30 degrees
        // at 60 fps but 15 at 30 fps.
        EXPECT_NEAR(gob->transform()->localEulerAngles().y, fps / 2.0f, 1e-2f) << fps;
        engine::Object::DestroyImmediate(gob);
    }
}

TEST_F(MotionComponentsTest, HelicopterBobsAboutItsLocalHeightAndLookAtFacesItsTarget) {
    auto* heli = GameObject::Create("Heli");
    heli->transform()->SetLocalPosition(Vector3(3, 50, 4));
    heli->AddComponent<AIHelicopterBobScript>();
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(10, 0, 0));
    heli->SetActive(false);
    heli->AddComponent<LookAtScript>()->m_LookTargetRef = target;
    heli->SetActive(true);
    Frames(6, 0.1);
    const Vector3 p = heli->transform()->localPosition();
    // The bob overwrites the local height instead of adding to it, so the starting 50 is gone and
    // y is the bare sine, while x keeps its 3.
    EXPECT_NEAR(p.y, std::sin(engine::Time::time() * 2.5f), 1e-3f);
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    const Vector3 toTarget = (target->transform()->position() - heli->transform()->position()).normalized();
    // Both vectors have unit length, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(Vector3::Dot(heli->transform()->forward(), toTarget), 1.0f, 1e-3f);
}

TEST_F(MotionComponentsTest, PanicAreaWakesItsTroopsOnce) {
    auto* troop = GameObject::Create("Troop");
    troop->SetActive(false);
    auto* mover = troop->AddComponent<AITankPhysicsMoveScript>();
    mover->SetEnabled(false);
    troop->SetActive(true);
    auto* area = GameObject::Create("PanicArea_1")->AddComponent<AIPanicArea>();
    area->aiTroopMoveScripts.emplace_back(mover);
    Frames(1);
    area->ActivatePanic();
    EXPECT_TRUE(mover->enabled());
    // Switched off by hand so that a second wake-up would be visible.
    mover->SetEnabled(false);
    area->ActivatePanic();
    EXPECT_FALSE(mover->enabled()) << "only the first panic enables the troops";
}

TEST_F(MotionComponentsTest, VipVehicleCountsAPlayerKillOrAnEscape) {
    std::vector<std::string> stats;
    MessageManagerScript::IncStatEventList.Subscribe(
        this, 1, [&](const std::string& k, float) { stats.push_back(k); });
    auto* hovren = GameObject::Create("Hovren");
    hovren->SetTag("Hovren");
    auto* rocket = GameObject::Create("Rocket");
    // The kill is credited through this reference: the rocket is the killer in the event, but its
    // instigator carries the Hovren tag.
    rocket->AddComponent<InstigatorScript>()->m_InstigatorRef = hovren;
    auto* vip = GameObject::Create("VIP");
    vip->SetActive(false);
    auto* health = vip->AddComponent<HealthScript>();
    vip->AddComponent<VIPVehicleScript>();
    vip->SetActive(true);
    health->DiedEventList.Raise(rocket, false);
    // No killer and a true flag stand for the vehicle removing itself, which counts as an escape
    // and writes the suicide log line.
    health->DiedEventList.Raise(nullptr, true);
    // The lambda refers to the local stats vector, so it must be gone before the function returns.
    // Doing it ahead of the ASSERT matters, because a failed ASSERT returns at once.
    MessageManagerScript::IncStatEventList.Unsubscribe(this, 1);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0], "VIPKilledByPlayer");
    EXPECT_EQ(stats[1], "VIPEnemiesEscaped");
    EXPECT_TRUE(Logged("IT WAS A SUICIDE!"));
}

}  // namespace
