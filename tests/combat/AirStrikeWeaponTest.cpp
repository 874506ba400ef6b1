/*
 * Fires air strikes from a pooled weapon and checks when the bombs drop, where they burst and when
 * they are given back. The prefabs are written as JSON before anything loads them, and the
 * launcher is activated only once its template and pool size are set. Firing activates a strike,
 * which flies its airplane and drops bombs over its lifetime. The tests step time by 0.02 s and
 * read the strike's counters between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/CombatFixture.h"
#include "combat/weapons/AirStrikeWeapon.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/WeaponScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class AirStrikeWeaponTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        combattest::CreateObjectPool();
        WriteContent("Resources/Prefabs/Bomb.json", R"({"object": {"name": "Bomb",
            "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "DamageCauseScript"},
                           {"type": "InstigatorScript"}, {"type": "ProjectileScript", "m_InitialSpeed": 10}]}})");
    }
    // The delay is written into the prefab text, so each launcher gets a strike with its own start
    // time. A lifetime of 4 s over 8 bombs makes one drop every 0.5 s.
    WeaponScript* Launcher(float delay) {
        WriteContent("Resources/Prefabs/Strike.json", R"({"object": {"name": "Strike",
            "components": [{"type": "AirStrikeWeapon", "airplane": {"ref": "Plane"},
                            "bombToDrop": {"asset": "Prefabs/Bomb"}, "lifeTime": 4, "bombsToDrop": 8,
                            "delay": )" + std::to_string(delay) +
                                                          R"(}],
            "children": [{"name": "Plane"}]}})");
        auto* go = GameObject::Create("StrikeLauncher");
        go->SetActive(false);
        auto* w = go->AddComponent<WeaponScript>();
        w->m_FireTemplate = engine::Resources::Load<GameObject>("Prefabs/Strike");
        w->m_NumFireTemplateToPool = 1;
        go->SetActive(true);
        return w;
    }
    // Copies waiting in the pool are inactive, so the active one is the strike just fired. Null if
    // nothing fired.
    AirStrikeWeapon* ActiveStrike() {
        for (auto* s : engine::FindObjectsOfType<AirStrikeWeapon>())
            if (s->gameObject()->activeSelf()) return s;
        return nullptr;
    }
};

TEST_F(AirStrikeWeaponTest, BombsDropEvenlyOverTheRunTheFirstAtOnce) {
    WeaponScript* launcher = Launcher(0);
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(0, 0, 100));
    launcher->OnStartFiringTarget(target);
    AirStrikeWeapon* strike = ActiveStrike();
    ASSERT_NE(strike, nullptr);
    ASSERT_TRUE(strike->airplane);
    EXPECT_NE(strike->airplane.get(), nullptr);
    EXPECT_TRUE(strike->airplane->activeSelf());
    EXPECT_EQ(strike->direction, Vector3(0, 0, 1));
    std::vector<int> dropSteps;
    int last = 0;
    // 260 steps are 5.2 s, enough for the 4 s run but less than the 3 s after it at which the
    // bombs are handed back, so droppedBombs is still filled below.
    for (int step = 1; step <= 260; ++step) {
        Frames(1, 0.02);
        // Two drops within one step would give only one entry, which the size check after the loop
        // would catch.
        if (strike->bombsDropped != last) {
            last = strike->bombsDropped;
            dropSteps.push_back(step);
        }
    }
    ASSERT_EQ(dropSteps.size(), 8u);
    EXPECT_EQ(dropSteps[0], 1);
    // 0.5 s at 0.02 s a step is 25 steps, give or take one for rounding.
    for (size_t i = 1; i < dropSteps.size(); ++i) EXPECT_NEAR(dropSteps[i] - dropSteps[i - 1], 25, 1) << i;
    EXPECT_FALSE(strike->started);
    EXPECT_FALSE(strike->airplane->activeSelf());
    EXPECT_EQ(launcher->m_TargetPos, Vector3(0, -1, 0)) << "the drops overwrite the weapon's aim";
    EXPECT_FALSE(launcher->m_Target);
    auto* bomb = strike->droppedBombs.front().get();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->GetComponent<InstigatorScript>()->GetWeapon(), launcher->gameObject());
    // Another 3.2 s reaches well past the moment the bombs are returned.
    Frames(160, 0.02);
    EXPECT_TRUE(strike->droppedBombs.empty()) << "handed back 3 s after the run";
}

TEST_F(AirStrikeWeaponTest, ABombThatBurstsInTheAirLeavesItsBlastWhereItIsNotAtTheOrigin) {
    WriteContent("Resources/Prefabs/Blast.json", R"({"object": {"name": "Blast"}})");
    // Replaces the fixture's bomb with one that has an explosion template. This must come before
    // Launcher, which loads the strike prefab that refers to it.
    WriteContent("Resources/Prefabs/Bomb.json", R"({"object": {"name": "Bomb",
        "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "DamageCauseScript"},
                       {"type": "ProjectileScript", "m_InitialSpeed": 10,
                        "m_ExplosionAOETemplate": {"asset": "Prefabs/Blast"}}]}})");
    WeaponScript* launcher = Launcher(0);
    launcher->transform()->SetPosition(Vector3(200, 80, 0));
    launcher->OnStartFiring();
    AirStrikeWeapon* strike = ActiveStrike();
    ASSERT_NE(strike, nullptr);
    Frames(5, 0.02);
    ASSERT_FALSE(strike->droppedBombs.empty());
    auto* bomb = strike->droppedBombs.front()->GetComponent<ProjectileScript>();
    EXPECT_EQ(bomb->m_TargetPos, Vector3::zero()) << "straight down is a heading, not a point";
    const Vector3 at = bomb->transform()->position();
    // Makes sure the bomb is far from the origin, as otherwise the distance check at the end could
    // not tell the two places apart.
    ASSERT_GT(at.x, 150.0f);
    bomb->Explode();
    GameObject* blast = nullptr;
    for (auto* go : GameObject::AllInScenes(false))
        if (go->activeInHierarchy() && go->name().rfind("Blast", 0) == 0) blast = go;
    ASSERT_NE(blast, nullptr);
    EXPECT_LT(Vector3::Distance(blast->transform()->position(), at), 0.01f);
}

TEST_F(AirStrikeWeaponTest, ADelayedRunStartsLater) {
    WeaponScript* launcher = Launcher(2);
    launcher->OnStartFiring();
    AirStrikeWeapon* strike = ActiveStrike();
    ASSERT_NE(strike, nullptr);
    EXPECT_FALSE(strike->airplane->activeSelf());
    // 95 steps are 1.9 s and the next 10 make 2.1 s, one on each side of the 2 s delay.
    Frames(95, 0.02);
    EXPECT_FALSE(strike->started);
    Frames(10, 0.02);
    EXPECT_TRUE(strike->started);
    EXPECT_TRUE(strike->airplane->activeSelf());
}

}  // namespace
