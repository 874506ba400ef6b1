/*
 * Sets off explosions at the origin and counts the hits on targets placed along the x axis. Target
 * subscribes to the damage event of its own unit and adds to the shared hits map, while Blast
 * builds an explosion of the wanted type and starts it by activation. The tests then run frames
 * and compare counts, for blasts that grow in steps and for areas that burn over time.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "combat/units/DamageCauseScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/ExplosionIncendiaryScript.h"
#include "combat/weapons/ExplosionScript.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ExplosionScriptTest : public testsupport::EngineTest {
protected:
    /// A unit at distance `x` from the origin that counts the hits it takes.
    HealthScript* Target(float x) {
        auto* go = GameObject::Create("Target");
        go->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
        go->transform()->SetPosition(Vector3(x, 0, 0));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* h = go->AddComponent<HealthScript>();
        // 1000 health against 10 per hit keeps a target alive through these tests, so no hit is
        // lost to an early death.
        h->SetHealthMax(1000);
        h->DamageTakenEventList.Subscribe(this, static_cast<int>(x * 10), [this, h](float) { ++hits[h]; });
        return h;
    }
    template <class T>
    T* Blast(const std::function<void(T&)>& setUp) {
        auto* go = GameObject::Create("Explosion");
        // Kept inactive while it is put together, so that the values from setUp are in place
        // before activation starts the blast.
        go->SetActive(false);
        go->AddComponent<DamageCauseScript>()->m_DamageAmount = 10;
        auto* e = go->AddComponent<T>();
        setUp(*e);
        go->SetActive(true);
        return e;
    }
    std::map<HealthScript*, int> hits;
};

TEST_F(ExplosionScriptTest, ExpandingStepsHitByDistance) {
    HealthScript* near = Target(5);
    HealthScript* mid = Target(12);
    HealthScript* rim = Target(25);
    HealthScript* outside = Target(40);
    auto* e = Blast<ExplosionScript>([](ExplosionScript& x) {
        // Growing evenly, the radius goes 10, 20, 30: the target at 5 is inside three times, the
        // one at 12 twice, the one at 25 once and the one at 40 not at all.
        x.m_ExplosionRadius = 30;
        x.m_ExpandSteps = 3;
    });
    EXPECT_FALSE(e->HitTracked());
    Frames(100, 0.02);
    EXPECT_TRUE(e->HitTracked());
    EXPECT_EQ(hits[near], 3);
    EXPECT_EQ(hits[mid], 2);
    EXPECT_EQ(hits[rim], 1);
    EXPECT_EQ(hits[outside], 0);
    EXPECT_FLOAT_EQ(near->m_Health, 970);
}

TEST_F(ExplosionScriptTest, ZeroOrOneStepIsOneHitAtFullRadius) {
    for (int steps : {0, 1}) {
        hits.clear();
        HealthScript* t = Target(9.0f + static_cast<float>(steps) * 0.1f);
        auto* e = Blast<ExplosionScript>([steps](ExplosionScript& x) { x.m_ExpandSteps = steps; });
        Frames(100, 0.02);
        EXPECT_EQ(hits[t], 1) << steps;
        // Both objects are switched off so that the next pass meets just its own blast and target.
        e->gameObject()->SetActive(false);
        t->gameObject()->SetActive(false);
    }
}

TEST_F(ExplosionScriptTest, IncendiaryAreaBurnsOncePerSecondOfItsBurnTime) {
    HealthScript* t = Target(3);
    Blast<ExplosionIncendiaryScript>([](ExplosionIncendiaryScript& x) {
        x.m_BurnTime = 5;
        x.m_ExpandSteps = 1;
    });
    // Four frames make 0.08 s, still before the first burn, which falls between 0.08 s and 0.14 s;
    // the second follows about a second later.
    Frames(4, 0.02);
    EXPECT_EQ(hits[t], 0);
    Frames(3, 0.02);  // 0.14 s
    EXPECT_EQ(hits[t], 1);
    Frames(50, 0.02);  // 1.14 s
    EXPECT_EQ(hits[t], 2);
    // Ten more seconds outlast the burn time of 5, so a total of 5 also shows that the burning
    // ends.
    Frames(500, 0.02);
    EXPECT_EQ(hits[t], 5);

    HealthScript* u = Target(-3);
    Blast<ExplosionIncendiaryScript>([](ExplosionIncendiaryScript&) {});
    Frames(500, 0.02);
    EXPECT_EQ(hits[u], 2) << "the default burn hits twice";
}

}  // namespace
