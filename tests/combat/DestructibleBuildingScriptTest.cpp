#include <gtest/gtest.h>

#include "combat/units/DamageCauseScript.h"
#include "combat/units/DestructibleBuildingScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class DestructibleBuildingScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* pool = GameObject::Create("Pool");
        pool->SetTag("ObjectPool");
        pool->AddComponent<PoolManagerScript>();
        WriteContent("Resources/Prefabs/Dust.json", R"({"object": {"name": "Dust"}})");
        WriteContent("Resources/Prefabs/Tower.json", R"({"object": {"name": "Tower", "layer": "TeamEnemy",
            "components": [{"type": "BoxCollider"},
                           {"type": "HealthScript", "m_HealthMax": 50, "m_IsBuilding": true},
                           {"type": "DestructibleBuildingScript", "m_ToppleBuildingRef": {"ref": "Topple"},
                            "m_CoverEffectTemplate": {"asset": "Prefabs/Dust"}, "m_CameraShakeMagnitude": 2}],
            "children": [{"name": "Topple"}]}})");
        MessageManagerScript::CameraShakeEventList.Subscribe(this, 1, [this](float) { ++shakes; });
    }
    void TearDown() override {
        MessageManagerScript::CameraShakeEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    int ActiveDust() {
        int n = 0;
        for (auto* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == "Dust" && t->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
    void Kill(GameObject* tower, const char* killerName) {
        auto* bomb = GameObject::Create(killerName);
        bomb->AddComponent<DamageCauseScript>()->m_DamageAmount = 100;
        tower->SendMessage("OnTakeDamage", bomb);
    }
    int shakes = 0;
};

TEST_F(DestructibleBuildingScriptTest, AirStrikeExplosionCollapsesTheBuildingWithoutDust) {
    auto* tower = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Tower"));
    Frames(1);
    auto* topple = tower->transform()->Find("Topple")->gameObject();
    EXPECT_FALSE(topple->activeSelf());
    Kill(tower, "Explosion_Huge_AirStrike_Prefab");
    EXPECT_TRUE(tower->activeSelf()) << "a building stays";
    EXPECT_TRUE(tower->GetComponent<HealthScript>()->m_Dead);
    EXPECT_TRUE(topple->activeSelf());
    auto* body = topple->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 1000);
    EXPECT_FALSE(tower->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(shakes, 1);
    Frames(70, 0.02);
    EXPECT_EQ(shakes, 2) << "a second shake a second later";
    EXPECT_EQ(ActiveDust(), 0);
}

TEST_F(DestructibleBuildingScriptTest, OtherKillersRaiseADustCover) {
    auto* tower = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Tower"));
    Frames(1);
    Kill(tower, "Proj_Hydra_Prefab");
    EXPECT_EQ(ActiveDust(), 1);
}

}  // namespace
