/*
 * Exercises PoolManagerScript through its static calls for taking, prefilling and returning pooled
 * objects. The fixture writes one template, and MakePool builds a tagged holder whose component
 * fills its static pool when the holder is activated. The static calls take no pool argument, so
 * they have to find the manager in the world themselves. The active flag marks an object as in
 * use: a test frees one by deactivating it, and the pool then serves it again.
 */
#include <gtest/gtest.h>

#include "combat/weapons/PoolManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class PoolManagerScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        WriteContent("Resources/Prefabs/Spark.json", R"({"object": {"name": "Spark"}})");
        spark = engine::Resources::Load<GameObject>("Prefabs/Spark");
        ASSERT_NE(spark, nullptr);
    }
    /// A pool object with one static pool of `count` sparks.
    PoolManagerScript* MakePool(int count, bool staticOnly) {
        auto* holder = GameObject::Create("Pool");
        holder->SetTag("ObjectPool");
        // Kept inactive until m_PoolInfoList is filled, because the prefill runs on activation:
        // the spawned refs are checked straight after MakePool returns, with no frame in between.
        holder->SetActive(false);
        auto* pool = holder->AddComponent<PoolManagerScript>();
        PoolManagerScript::PoolInfo info;
        info.m_PoolTemplate = spark;
        info.m_NumToPool = count;
        info.m_StaticOnly = staticOnly;
        pool->m_PoolInfoList.push_back(info);
        holder->SetActive(true);
        return pool;
    }
    GameObject* Take() {
        return PoolManagerScript::FindPooledObject(spark, Vector3(1, 2, 3), Quaternion::identity(), -1);
    }
    GameObject* spark = nullptr;
};

TEST_F(PoolManagerScriptTest, StaticOnlyPoolRefusesPastItsSizeWhileOthersGrow) {
    for (bool staticOnly : {true, false}) {
        engine::World::Reset();
        // The world has just been reset, so the template is loaded again rather than reusing the
        // pointer from before.
        spark = engine::Resources::Load<GameObject>("Prefabs/Spark");
        auto* pool = MakePool(2, staticOnly);
        ASSERT_EQ(pool->m_PoolInfoList[0].m_SpawnedRefList.size(), 2u);
        GameObject* a = Take();
        GameObject* b = Take();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(a, pool->m_PoolInfoList[0].m_SpawnedRefList[0].get())
            << "prefilled objects are served first";
        // Both prefilled objects are still active, so this third request finds none free.
        GameObject* c = Take();
        if (staticOnly) {
            EXPECT_EQ(c, nullptr);
        } else {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(pool->m_DynamicPoolInfoList.size(), 1u);
        }
        // A returned, deactivated object is free again.
        a->SetActive(false);
        // The other objects taken are still active, so a is the one that can be served. It comes
        // back moved to the requested position.
        EXPECT_EQ(Take(), a);
        EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
        EXPECT_EQ(a->name(), "Spark");
    }
}

TEST_F(PoolManagerScriptTest, CappedPrefillAddsTheFullCountOnlyToASmallerPool) {
    auto* pool = MakePool(0, false);
    PoolManagerScript::PrefillObjectsIntoPool(spark, 10, true);
    PoolManagerScript::PrefillObjectsIntoPool(spark, 10, true);
    ASSERT_EQ(pool->m_DynamicPoolInfoList.size(), 1u);
    EXPECT_EQ(pool->m_DynamicPoolInfoList[0].m_SpawnedRefList.size(), 10u);
    // The cap decides whether to add, not how many: 0 < 10 added 10, 10 < 10 added none, and 10 <
    // 12 adds 12, giving 22.
    PoolManagerScript::PrefillObjectsIntoPool(spark, 12, true);
    EXPECT_EQ(pool->m_DynamicPoolInfoList[0].m_SpawnedRefList.size(), 22u) << "not the difference";
    for (auto& ref : pool->m_DynamicPoolInfoList[0].m_SpawnedRefList) EXPECT_FALSE(ref->activeSelf());
    PoolManagerScript::PrefillObjectsIntoPool(nullptr, 5, false);
    EXPECT_EQ(pool->m_DynamicPoolInfoList.size(), 1u);
}

TEST_F(PoolManagerScriptTest, ReturnReparentsAndLeavesDeactivationToTheObject) {
    auto* pool = MakePool(1, false);
    auto* user = GameObject::Create("User");
    GameObject* s = PoolManagerScript::FindAndParentPooledObject(user->transform(), spark, Vector3::zero(),
                                                                 Quaternion::identity(), 9);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform()->parent(), user->transform());
    EXPECT_EQ(s->layer(), 9);
    // Returning moves the object from the user back under the pool holder but does not switch it
    // off, so a plain object stays in use until something deactivates it.
    PoolManagerScript::ReturnToPool(s);
    EXPECT_EQ(s->transform()->parent(), pool->transform());
    EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(PoolManagerScript::FindPooledObject(nullptr, Vector3::zero(), Quaternion::identity(), -1),
              nullptr);
}

TEST_F(PoolManagerScriptTest, WithoutAPoolManagerNothingIsServed) {
    EXPECT_EQ(Take(), nullptr);
    // Passes by returning normally when there is no manager to prefill.
    PoolManagerScript::PrefillObjectsIntoPool(spark, 3, true);
}

}  // namespace

#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"

// Templates are copied into the level: every component with content fields must copy them.
static_assert(std::is_copy_constructible_v<HealthScript>);
static_assert(std::is_copy_constructible_v<WeaponScript>);
