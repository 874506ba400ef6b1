/*
 * Tests the weapons that break up in flight: pooled shrapnel, height fuses, cluster skeets, homing
 * skeets and the cluster bomb that releases them. OnSpawnedBy is the common entry: it hands the
 * spawned object its source, and a skeet takes its heading and velocity from that bomb. Launches
 * leave their results in the rigidbody velocity and in the ProjectileScript target fields, which
 * the tests read straight away without running frames. Random spread and target choice are checked
 * by repeated launches against limits, with a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "combat/CombatFixture.h"
#include "combat/weapons/ClusterSkeetScript.h"
#include "combat/weapons/HomingClusterSkeetScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/ProjHeightDetonateScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/ShrapnelScript.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

/// Counts the bursts its shot is told to make.
class DetonateCounter : public engine::Behaviour {
public:
    void OnDetonate() { ++count; }
    int count = 0;
};

}  // namespace

// Registers the method under its name, so that the detonation message a shot sends can reach the
// counter.
ENGINE_COMPONENT(DetonateCounter) {
    type.Method("OnDetonate", &DetonateCounter::OnDetonate);
}

namespace {

class SubMunitionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // A fixed seed makes the random launches repeatable. This matters most where a test needs
        // both of two targets to be picked, or some spread to occur, within a set number of tries.
        engine::Random::InitState(7);
        combattest::CreateObjectPool();
    }
    static GameObject* Block(const char* name, const char* layer, const Vector3& at, const Vector3& size) {
        auto* go = GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A stand-alone body whose rotation and velocity can be chosen separately, so that their
    // effects on a skeet can be told apart.
    static GameObject* Bomb(const Quaternion& heading, const Vector3& velocity) {
        auto* bomb = GameObject::Create("ClusterBomb");
        bomb->transform()->SetRotation(heading);
        auto* body = bomb->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
        return bomb;
    }
    // Builds a skeet while inactive and runs setUp before the activation, so that fields read on
    // waking already hold the test's values. The callback must not rely on the component being
    // awake.
    template <class Skeet>
    static Skeet* MakeSkeet(const std::function<void(Skeet&)>& setUp) {
        auto* go = GameObject::Create("Skeet");
        go->SetActive(false);
        go->SetLayer(engine::LayerMask::NameToLayer("TeamHovrenProj"));
        go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        go->AddComponent<ProjectileScript>()->m_InitialSpeed = 100;
        auto* skeet = go->AddComponent<Skeet>();
        setUp(*skeet);
        go->SetActive(true);
        return skeet;
    }
};

TEST_F(SubMunitionsTest, ShrapnelFliesApartSinksAndIsBackInThePoolAfterEightAndAHalfSeconds) {
    // The refs name children of the same object. The three pieces differ on purpose: A has a set
    // spin, B has its own explosion force, and C gives neither.
    WriteContent("Resources/Fx/Debris.json", R"({"object": {"name": "Debris",
        "components": [{"type": "ShrapnelScript", "m_ShrapnelList": [
            {"m_ShrapRef": {"ref": "A"}, "m_AngularVelocity": [0, 3, 0]},
            {"m_ShrapRef": {"ref": "B"}, "m_ExplosionForce": 300}, {"m_ShrapRef": {"ref": "C"}}]}],
        "children": [
            {"name": "A", "position": [2, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
            {"name": "B", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
            {"name": "C", "position": [-2, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]}})");
    auto* templ = engine::Resources::Load<GameObject>("Fx/Debris");
    // Puts exactly one copy in the pool, so the take at the end can return the same object only if
    // it has been freed.
    PoolManagerScript::PrefillObjectsIntoPool(templ, 1, true);
    GameObject* debris =
        PoolManagerScript::FindPooledObject(templ, Vector3(0, 100, 0), Quaternion::identity(), -1);
    ASSERT_NE(debris, nullptr);
    debris->SendMessage("OnSpawnedBy", GameObject::Create("Wreck"));
    auto* script = debris->GetComponent<ShrapnelScript>();
    ASSERT_EQ(script->m_ShrapnelList.size(), 3u);
    Frames(1, 0.02);
    std::vector<Vector3> headings;
    for (const auto& piece : script->m_ShrapnelList) {
        auto* body = piece.m_ShrapRef->GetComponent<engine::Rigidbody>();
        const Vector3 v = body->velocity();
        // The vertical part is left out, so that falling alone does not count as flying apart.
        EXPECT_GT(Vector3(v.x, 0, v.z).magnitude(), 0.1f) << piece.m_ShrapRef->name() << " flies sideways";
        headings.push_back(Vector3(v.x, 0, v.z).normalized());
    }
    EXPECT_GT(Vector3::Distance(headings[0], headings[1]), 0.01f) << "each piece its own way";
    EXPECT_GT(Vector3::Distance(headings[1], headings[2]), 0.01f);
    EXPECT_NEAR(script->m_ShrapnelList[0].m_ShrapRef->GetComponent<engine::Rigidbody>()->angularVelocity().y,
                3, 0.1f);

    // With the first frame this makes 301 × 0.02 = 6.02 s. By then the colliders are triggers,
    // which no longer rest on the ground, so the pieces can sink through it.
    Frames(300, 0.02);  // 6.02 s
    for (const auto& piece : script->m_ShrapnelList)
        EXPECT_TRUE(piece.m_ShrapRef->GetComponent<engine::Collider>()->isTrigger()) << "sinking";
    Frames(118, 0.02);  // 8.38 s
    EXPECT_TRUE(debris->activeSelf());
    // The two checks bracket the 8.5 s limit: 419 frames give 8.38 s and 429 give 8.58 s.
    Frames(10, 0.02);  // 8.58 s
    EXPECT_FALSE(debris->activeSelf());
    // The children's positions as written in the template. Before it is free again the object must
    // have its pieces back under it, in place and solid, or the next use would start scattered.
    const Vector3 defaults[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        auto* t = script->m_ShrapnelList[i].m_ShrapRef->transform();
        EXPECT_EQ(t->parent(), debris->transform());
        EXPECT_EQ(t->localPosition(), defaults[i]);
        EXPECT_FALSE(script->m_ShrapnelList[i].m_ShrapRef->GetComponent<engine::Collider>()->isTrigger());
    }
    EXPECT_EQ(PoolManagerScript::FindPooledObject(templ, Vector3::zero(), Quaternion::identity(), -1),
              debris);
}

TEST_F(SubMunitionsTest, HeightFuseBurstsAtItsHeightAboveTheGround) {
    Block("Terrain", "Ground", Vector3(0, 10, 0), Vector3(100, 1, 100));
    auto* shell = GameObject::Create("Shell");
    shell->transform()->SetPosition(Vector3(0, 100, 0));
    // The burst height is worked out on activation, so the position is set and the ground placed
    // before the shell is switched on.
    shell->SetActive(false);
    auto* fuse = shell->AddComponent<ProjHeightDetonateScript>();
    auto* counter = shell->AddComponent<DetonateCounter>();
    shell->SetActive(true);
    // The height comes from the position of the ground object and not from its surface: 10 + 25 =
    // 35, whereas the block's top at 10.5 would give 35.5.
    EXPECT_FLOAT_EQ(fuse->m_pointOfDetonation, 35) << "the ground object's height + 25";
    shell->transform()->SetPosition(Vector3(0, 35.1f, 0));
    Frames(1);
    EXPECT_EQ(counter->count, 0);
    // Exactly 35 already bursts, while 35.1 did not, so the limit itself is included.
    shell->transform()->SetPosition(Vector3(0, 35, 0));
    Frames(1);
    EXPECT_EQ(counter->count, 1);

    // Reused over no ground: the earlier burst height stays.
    shell->SetActive(false);
    shell->transform()->SetPosition(Vector3(1000, 100, 0));
    shell->SetActive(true);
    EXPECT_FLOAT_EQ(fuse->m_pointOfDetonation, 35);

    // Ground named like the shot does not count; a fresh fuse over it stays at 0.
    Block("Mortar", "Ground", Vector3(500, 10, 0), Vector3(10, 1, 10));
    auto* mortar = GameObject::Create("Mortar");
    mortar->transform()->SetPosition(Vector3(500, 50, 0));
    // Without the name rule the block at height 10 would have given 35 here as well.
    EXPECT_FLOAT_EQ(mortar->AddComponent<ProjHeightDetonateScript>()->m_pointOfDetonation, 0);
}

TEST_F(SubMunitionsTest, HeightCheckBurstsOverAnythingCloserThanItsHeight) {
    // Not on the ground layer, so the fuse finds no burst height and stays at 0. The bursts
    // counted below therefore come from HeightCheck alone.
    Block("Roof", "Default", Vector3(0, 20, 0), Vector3(10, 1, 10));
    auto* shell = GameObject::Create("Shell");
    shell->SetActive(false);
    auto* fuse = shell->AddComponent<ProjHeightDetonateScript>();
    auto* counter = shell->AddComponent<DetonateCounter>();
    shell->transform()->SetPosition(Vector3(0, 50, 0));
    shell->SetActive(true);  // no ground below: only the check may burst it
    fuse->HeightCheck();
    EXPECT_EQ(counter->count, 0) << "the roof is 29.5 below";
    // The roof is 1 thick around y = 20, so its top is at 20.5. From 50 the distance is 29.5 and
    // nothing happens; from 40 it is 19.5, which is close enough.
    shell->transform()->SetPosition(Vector3(0, 40, 0));
    fuse->HeightCheck();
    EXPECT_EQ(counter->count, 1);
    fuse->Invoke("HeightCheck", 0.5f);
    shell->SetActive(false);
    shell->SetActive(true);
    // 40 frames make 0.8 s, well past the 0.5 s of the pending call. The shell is still at 40,
    // where a check would have burst it a second time.
    Frames(40, 0.02);
    EXPECT_EQ(counter->count, 1) << "disabling cancels a pending check";
}

TEST_F(SubMunitionsTest, SkeetLeavesAlongTheBombAndAimsAtThePointItsPathMeets) {
    Block("Wall", "Default", Vector3(0, 0, 200), Vector3(1000, 1000, 1));
    // Stands in the path on a projectile layer. If the ray stopped here the target would be at z =
    // 49.5 instead of the wall's face at 200 - 0.5 = 199.5.
    Block("Friendly", "TeamEnemyProj", Vector3(0, 0, 50), Vector3(10, 10, 1));
    auto* skeet = MakeSkeet<ClusterSkeetScript>([](ClusterSkeetScript& s) { s.isDirectHit = true; });
    auto* body = skeet->GetComponent<engine::Rigidbody>();
    auto* proj = skeet->GetComponent<ProjectileScript>();
    for (int i = 0; i < 20; ++i) {
        skeet->OnSpawnedBy(Bomb(Quaternion::identity(), Vector3(0, 0, 30)));
        EXPECT_TRUE(Quaternion::Angle(skeet->transform()->rotation(), Quaternion::identity()) < 0.01f);
        const float speed = body->velocity().magnitude();
        // The launch speed is drawn anew each time from 85 to 100 percent of m_InitialSpeed. The
        // bomb's own 30 forward does not raise it, since the upper limit still holds.
        EXPECT_GE(speed, 85.0f - 0.01f);
        EXPECT_LE(speed, 100.0f + 0.01f);
        EXPECT_NEAR(Vector3::Angle(body->velocity(), Vector3::forward()), 0, 0.1f);
        EXPECT_NEAR(proj->m_TargetPos.z, 199.5f, 0.01f) << "shots and triggers are looked through";
    }
    // The bomb's own motion bends the path.
    skeet->OnSpawnedBy(Bomb(Quaternion::identity(), Vector3(100, 0, 0)));
    // The bomb's sideways speed of 100 equals m_InitialSpeed, which gives 45 degrees whatever
    // speed this launch drew. Combining it with a drawn speed of 85 would give about 49.6 degrees.
    EXPECT_NEAR(Vector3::Angle(body->velocity(), Vector3::forward()), 45, 0.1f);

    skeet->isDirectHit = false;
    float widest = 0;
    for (int i = 0; i < 50; ++i) {
        skeet->OnSpawnedBy(Bomb(Quaternion::identity(), Vector3::zero()));
        const float a = Quaternion::Angle(skeet->transform()->rotation(), Quaternion::identity());
        // Two rotations are at most 180 degrees apart, so a tenth of the way is at most 18.
        EXPECT_LE(a, 18.01f) << "a tenth of the way to a random rotation";
        widest = std::max(widest, a);
    }
    // Guards against the limit above being met merely because no spread was applied.
    EXPECT_GT(widest, 1.0f);
}

TEST_F(SubMunitionsTest, HomingSkeetPicksAnEnemyAheadAtRandomOrFliesToWhatItsRayHits) {
    Block("Wall", "Default", Vector3(0, 0, 600), Vector3(1000, 1000, 1));
    // With a spread of 0 the speed is no longer random either, so the full 100 can be checked.
    auto* skeet =
        MakeSkeet<HomingClusterSkeetScript>([](HomingClusterSkeetScript& s) { s.m_RandomSpread = 0; });
    auto* proj = skeet->GetComponent<ProjectileScript>();
    // Read before the first launch, because it must already be set on waking and stay unchanged
    // through all later ones.
    const Vector3 offset = skeet->offsetVector;
    EXPECT_LE(offset.magnitude(), 15.0f);

    skeet->OnSpawnedBy(Bomb(Quaternion::identity(), Vector3::zero()));
    EXPECT_EQ(proj->m_Target.get(), nullptr) << "no enemy in the cone";
    // Without an enemy the skeet still needs a point to fly to: the wall's face, 600 - 0.5 =
    // 599.5.
    EXPECT_NEAR(proj->m_TargetPos.z, 599.5f, 0.01f);
    EXPECT_NEAR(skeet->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 100, 0.01f) << "full speed";

    GameObject* near = Block("TankA", "TeamEnemy", Vector3(10, 0, 300), Vector3(4, 4, 4));
    GameObject* far = Block("TankB", "TeamEnemy", Vector3(-10, 0, 400), Vector3(4, 4, 4));
    // Nearer and more central than both tanks, so it would be picked if the team layer were
    // ignored.
    Block("Bystander", "TeamAlly", Vector3(0, 0, 200), Vector3(4, 4, 4));
    std::set<GameObject*> picked;
    for (int i = 0; i < 40; ++i) {
        skeet->OnSpawnedBy(Bomb(Quaternion::identity(), Vector3::zero()));
        GameObject* target = proj->m_Target.get();
        ASSERT_TRUE(target == near || target == far);
        picked.insert(target);
        // A cube of side 4 has its corners about 3.46 from its centre, so 4 covers the distance of
        // the hit point. Half of an offset of at most 15 adds up to 7.5.
        EXPECT_LE(Vector3::Distance(proj->m_TargetPos, target->transform()->position()), 4.0f + 7.5f + 0.01f)
            << "half way towards its own offset from the hit point";
    }
    EXPECT_EQ(picked.size(), 2u) << "either enemy may be chosen";
    EXPECT_EQ(skeet->offsetVector, offset) << "kept for the object's life";
}

TEST_F(SubMunitionsTest, ClusterBombReleasesItsSkeetsAlongItsPath) {
    WriteContent("Resources/Shots/Skeet.json", R"({"object": {"name": "Skeet", "layer": "TeamHovrenProj",
        "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "DamageCauseScript"},
            {"type": "ProjectileScript", "m_InitialSpeed": 80}, {"type": "ClusterSkeetScript"}]}})");
    WriteContent("Resources/Shots/Cluster.json", R"({"object": {"name": "Cluster", "components": [
        {"type": "Rigidbody", "useGravity": false}, {"type": "DamageCauseScript"},
        {"type": "ProjectileScript", "isClusterBomb": true, "m_SkeetNumber": 6,
         "m_ClusterBombSkeetTemplate": {"asset": "Shots/Skeet"}}]}})");
    Block("Ground", "Ground", Vector3(0, -100, 0), Vector3(2000, 1, 2000));
    // Heads 45 degrees downwards from y = 50, so the skeets released along its path have the
    // ground in front of them.
    auto* bomb = engine::Instantiate(engine::Resources::Load<GameObject>("Shots/Cluster"), Vector3(0, 50, 0),
                                     Quaternion::LookRotation(Vector3(0, -1, 1)));
    Frames(1, 0.02);
    bomb->GetComponent<ProjectileScript>()->Explode();
    EXPECT_FALSE(bomb->activeSelf());
    std::vector<GameObject*> skeets;
    for (auto* go : GameObject::AllInScenes(false))
        if (go->name() == "Skeet") skeets.push_back(go);
    ASSERT_EQ(skeets.size(), 6u);
    for (auto* skeet : skeets) {
        const Vector3 v = skeet->GetComponent<engine::Rigidbody>()->velocity();
        // The same limit as for a single skeet, a tenth of at most 180 degrees, now measured from
        // the bomb's heading.
        EXPECT_LE(Vector3::Angle(v, Vector3(0, -1, 1)), 18.01f);
        EXPECT_LE(v.magnitude(), 80.01f);
        // The speed range follows the skeet's own m_InitialSpeed of 80: 0.85 × 80 = 68.
        EXPECT_GE(v.magnitude(), 68.0f - 0.01f);
        // The ground's top is at -100 + 0.5 = -99.5. Even at 45 + 18 = 63 degrees from vertical, a
        // drop of about 150 moves a skeet roughly 300 sideways, well within the block's half width
        // of 1000.
        EXPECT_NEAR(skeet->GetComponent<ProjectileScript>()->m_TargetPos.y, -99.5f, 0.01f)
            << "each aims at the ground ahead of it";
    }
}

}  // namespace
