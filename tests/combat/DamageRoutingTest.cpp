/*
 * Checks how a hit or contact on a child collider reaches the unit that owns it, and when a
 * toppled vehicle loses health by itself. For the first, CompoundColliderParentScript equips the
 * child parts with a CompoundColliderScript and an InstigatorScript, and messages sent to a part
 * must then show on the unit's HealthScript or its contact counter. For the second, a row of cars
 * in different poses is stepped through two damage checks at once.
 */
#include <gtest/gtest.h>

#include "combat/units/CompoundColliderParentScript.h"
#include "combat/units/CompoundColliderScript.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/HealthScript.h"
#include "combat/units/ToppleDamageScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

/// Counts the contacts its object hears.
class ContactCounter : public engine::Behaviour {
public:
    // Keeps the other object of each contact, so a test can check both how many arrived and with
    // whom.
    void OnCollisionEnter(const engine::Collision& c) override { others.push_back(c.gameObject()); }
    std::vector<GameObject*> others;
};

class DamageRoutingTest : public testsupport::EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name);
        // With false the child keeps its local position and rotation, so a new child sits at its
        // parent's origin and turns with it.
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static GameObject* Bomb(float amount) {
        auto* bomb = GameObject::Create("Bomb");
        bomb->AddComponent<DamageCauseScript>()->m_DamageAmount = amount;
        return bomb;
    }
};

TEST_F(DamageRoutingTest, ChildCollidersPassHitsAndContactsToTheirUnit) {
    auto* truck = GameObject::Create("Truck");
    truck->AddComponent<engine::BoxCollider>();
    auto* health = truck->AddComponent<HealthScript>();
    health->SetHealthMax(100);
    auto* counter = truck->AddComponent<ContactCounter>();
    truck->AddComponent<CompoundColliderParentScript>();
    // The parts are created after the parent script is added, so they have to be wired during the
    // frame below, not at the moment of adding.
    GameObject* cab = Child(truck, "Cab");
    cab->AddComponent<engine::BoxCollider>();
    GameObject* bed = Child(truck, "Bed");
    bed->AddComponent<engine::BoxCollider>();
    // The second collider is deliberate: the part must still get one forwarding script, or each
    // hit would be passed on twice and 100 health would drop to 80 instead of 90.
    bed->AddComponent<engine::BoxCollider>();
    Frames(1);

    EXPECT_EQ(truck->GetComponent<CompoundColliderScript>(), nullptr)
        << "the unit's own collider is left alone";
    for (GameObject* part : {cab, bed}) {
        ASSERT_EQ(part->GetComponents<CompoundColliderScript>().size(), 1u) << part->name();
        ASSERT_EQ(part->GetComponents<InstigatorScript>().size(), 1u);
        EXPECT_EQ(part->GetComponent<InstigatorScript>()->GetInstigator(), truck);
        EXPECT_EQ(part->GetComponent<CompoundColliderScript>()->m_InstigatorRef.get(), truck);
    }
    bed->SendMessage("OnTakeDamage", Bomb(10));
    EXPECT_FLOAT_EQ(health->m_Health, 90) << "a part with two colliders passes a hit on once";
    cab->SendMessage("OnTakeDamage", Bomb(15));
    EXPECT_FLOAT_EQ(health->m_Health, 75);

    auto* rock = GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::BoxCollider>();
    // The contact is handed to the part directly, without a physics step, so the test covers the
    // forwarding alone.
    cab->GetComponent<CompoundColliderScript>()->OnCollisionEnter(engine::Collision(rockCollider, {}, {}));
    ASSERT_EQ(counter->others.size(), 1u);
    EXPECT_EQ(counter->others[0], rock);
}

TEST_F(DamageRoutingTest, PartWithoutAnOtherOwnerKeepsWhatItReceives) {
    auto* loose = GameObject::Create("Loose");
    auto* health = loose->AddComponent<HealthScript>();
    health->SetHealthMax(100);
    // The object is its own instigator, so passing a hit to the instigator would send it back to
    // the same object without end.
    loose->AddComponent<InstigatorScript>()->m_InstigatorRef = loose;
    loose->AddComponent<CompoundColliderScript>();
    // Has neither an instigator nor health, so a hit on it has nowhere to go and must simply end
    // there.
    auto* orphan = GameObject::Create("Orphan");
    orphan->AddComponent<CompoundColliderScript>();
    loose->SendMessage("OnTakeDamage", Bomb(10));  // its own health takes it once, nothing loops back
    orphan->SendMessage("OnTakeDamage", Bomb(10));
    EXPECT_FLOAT_EQ(health->m_Health, 90);
}

TEST_F(DamageRoutingTest, ToppledVehicleTakesDamageEverySecond) {
    auto* ground = GameObject::Create("Ground");
    // A box 1 high centred at y = -0.5 has its top at y = 0; 200 wide, it reaches from x = -100 to
    // 100.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 1, 200));

    enum class Wheel { None, AlongCar, AtGround };
    struct Case {
        const char* what;
        Vector3 position;
        float roll;
        Wheel wheel;
        int hits;  // after 2.06 s
    };
    // The cars stand 20 apart along x so that they do not touch. With no wheels the roll decides,
    // and the limit lies between 70 and 85 degrees; with wheels, one at the ground spares a car
    // even on its side. Falling far below the world costs health in an upright pose too.
    const Case cases[] = {
        {"upright on its wheels", {0, 0.5f, 0}, 0, Wheel::AlongCar, 0},
        {"on its side, wheels in the air", {20, 0.5f, 0}, 90, Wheel::AlongCar, 2},
        {"on its side, a wheel on the ground", {40, 0.5f, 0}, 90, Wheel::AtGround, 0},
        {"tilted past the limit, no wheels", {60, 5, 0}, 85, Wheel::None, 2},
        {"tilted within the limit, no wheels", {80, 5, 0}, 70, Wheel::None, 0},
        {"fallen out of the world upright", {100, -150, 0}, 0, Wheel::AlongCar, 2},
        {"upright in the air", {120, 20, 0}, 0, Wheel::AlongCar, 0},
    };
    std::vector<std::pair<const Case*, HealthScript*>> units;
    for (const Case& c : cases) {
        auto* car = GameObject::Create("Car");
        car->transform()->SetPositionAndRotation(c.position, Quaternion::Euler(0, 0, c.roll));
        // Kept inactive while it is put together, so that ToppleDamageScript wakes with the health
        // and the wheel already there.
        car->SetActive(false);
        auto* health = car->AddComponent<HealthScript>();
        health->SetHealthMax(1000);
        if (c.wheel != Wheel::None) {
            GameObject* wheel = Child(car, "Wheel");
            // Sets the world rotation, undoing the car's roll for this wheel, so it points down at
            // the ground while the car lies on its side.
            if (c.wheel == Wheel::AtGround) wheel->transform()->SetRotation(Quaternion::identity());
            wheel->AddComponent<engine::WheelCollider>();
        }
        car->AddComponent<ToppleDamageScript>();
        car->SetActive(true);
        units.emplace_back(&c, health);
    }
    // 49 frames of 0.02 s make 0.98 s, just short of the first check.
    Frames(49, 0.02);
    for (auto& [c, health] : units)
        EXPECT_FLOAT_EQ(health->m_Health, 1000) << c->what << ": first check at 1 s";
    // 54 more frames bring the total to 2.06 s, past the checks at 1 s and 2 s. Each check costs
    // 100, so a car with 2 hits ends at 1000 - 200 = 800.
    Frames(54, 0.02);
    for (auto& [c, health] : units)
        EXPECT_FLOAT_EQ(health->m_Health, 1000.0f - 100.0f * static_cast<float>(c->hits)) << c->what;
}

}  // namespace
