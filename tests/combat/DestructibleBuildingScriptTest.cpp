/*
 * Kills a building with one hit and checks what it leaves: the object stays, its collider goes
 * off, a falling model gets a body, the camera shakes twice, and dust rises unless the killer is
 * the air strike explosion. Prefabs are written as JSON content, loaded and instantiated, and in
 * the death tests one frame runs before the damage message is sent. The last test needs no kill:
 * it checks the lighting that the falling model takes over when the building is created.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/DestructibleBuildingScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LODGroup.h"
#include "engine/rendering/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class DestructibleBuildingScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        combattest::CreateObjectPool();
        WriteContent("Resources/Prefabs/Dust.json", R"({"object": {"name": "Dust"}})");
        WriteContent("Resources/Prefabs/Tower.json", R"({"object": {"name": "Tower", "layer": "TeamEnemy",
            "components": [{"type": "BoxCollider"},
                           {"type": "HealthScript", "m_HealthMax": 50, "m_IsBuilding": true},
                           {"type": "DestructibleBuildingScript", "m_ToppleBuildingRef": {"ref": "Topple"},
                            "m_CoverEffectTemplate": {"asset": "Prefabs/Dust"}, "m_CameraShakeMagnitude": 2}],
            "children": [{"name": "Topple"}]}})");
        // The event list is static and the handler captures this fixture, so TearDown has to
        // remove it under the same key, 1, before the fixture goes away.
        MessageManagerScript::CameraShakeEventList.Subscribe(this, 1, [this](float) { ++shakes; });
    }
    void TearDown() override {
        MessageManagerScript::CameraShakeEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    // Matches the exact name and asks for activity in the whole parent chain, so a dust object
    // that lies switched off is not counted.
    int ActiveDust() {
        int n = 0;
        for (auto* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == "Dust" && t->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
    // The hit of 100 is twice the tower's 50 health, so one message kills. The bomb's name is an
    // input as well: it alone differs between the kill that raises dust and the one that does not.
    void Kill(GameObject* tower, const char* killerName) {
        auto* bomb = GameObject::Create(killerName);
        bomb->AddComponent<DamageCauseScript>()->m_DamageAmount = 100;
        tower->SendMessage("OnTakeDamage", bomb);
    }
    int shakes = 0;
};

TEST_F(DestructibleBuildingScriptTest, AirStrikeExplosionCollapsesTheBuildingWithoutDust) {
    auto* tower = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Tower"));
    // Nothing in the prefab switches the topple model off; the building has done so by the end of
    // this frame.
    Frames(1);
    auto* topple = tower->transform()->Find("Topple")->gameObject();
    EXPECT_FALSE(topple->activeSelf());
    Kill(tower, "Explosion_Huge_AirStrike_Prefab");
    EXPECT_TRUE(tower->activeSelf()) << "a building stays";
    EXPECT_TRUE(tower->GetComponent<HealthScript>()->m_Dead);
    EXPECT_TRUE(topple->activeSelf());
    // The prefab gives the topple model no rigidbody, so one found here was added by the collapse.
    // The assertion ends the test before a null body is read.
    auto* body = topple->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 1000);
    EXPECT_FALSE(tower->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(shakes, 1);
    // 70 frames of 0.02 s make 1.4 s, which covers the shake due after 1 s and lets the dust check
    // catch a late cover too.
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

TEST_F(DestructibleBuildingScriptTest, DeathShowsTheLastLevelOfDetailOrSwitchesASingleLevelOff) {
    // One level means there is no coarser model to fall back on, so the group is switched off;
    // with three, the group is held at index 3 - 1 = 2.
    for (int levels : {1, 3}) {
        auto* tower = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Tower"));
        std::vector<engine::LOD> lods(static_cast<size_t>(levels));
        for (auto& lod : lods) {
            auto* model = GameObject::Create("Model");
            model->transform()->SetParent(tower->transform(), false);
            lod.renderers.emplace_back(model->AddComponent<engine::MeshRenderer>());
        }
        // The group and its levels are complete before the first frame and the kill, so the
        // building can find them at either point.
        auto* group = tower->AddComponent<engine::LODGroup>();
        group->SetLODs(lods);
        Frames(1);
        Kill(tower, "Bomb");
        if (levels == 1) {
            EXPECT_FALSE(group->enabled());
        } else {
            EXPECT_TRUE(group->enabled());
            EXPECT_EQ(group->currentLOD(), 2);
            EXPECT_TRUE(lods[2].renderers[0]->enabled()) << "the ruin shows";
            EXPECT_FALSE(lods[0].renderers[0]->enabled());
        }
    }
}

TEST_F(DestructibleBuildingScriptTest, FallingModelIsLitLikeTheDetailedModel) {
    WriteContent("Resources/Prefabs/LitTower.json", R"({"object": {"name": "LitTower",
        "components": [{"type": "HealthScript"}, {"type": "DestructibleBuildingScript",
            "m_ToppleBuildingRef": {"ref": "Topple"}, "m_ToppleLODRef": {"ref": "Detail"}}],
        "children": [{"name": "Topple", "components": [{"type": "MeshRenderer"}]},
                     {"name": "Detail", "components": [{"type": "MeshRenderer"}]}]}})");
    auto* templ = engine::Resources::Load<GameObject>("Prefabs/LitTower");
    auto* detail = templ->transform()->Find("Detail")->gameObject()->GetComponent<engine::Renderer>();
    // Set on the loaded template before the copy is made. No frame runs after Instantiate, so the
    // topple renderer must have taken the values over by the time that call returns.
    detail->SetLightmapIndex(3);
    detail->SetLightmapScaleOffset(engine::Vector4(0.5f, 0.5f, 0.25f, 0));
    auto* tower = engine::Instantiate(templ);
    auto* topple = tower->transform()->Find("Topple")->gameObject()->GetComponent<engine::Renderer>();
    EXPECT_FALSE(topple->enabled());
    EXPECT_EQ(topple->lightmapIndex(), 3);
    EXPECT_EQ(topple->lightmapScaleOffset(), engine::Vector4(0.5f, 0.5f, 0.25f, 0));
}

}  // namespace
