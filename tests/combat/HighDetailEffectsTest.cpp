/*
 * Checks which effect templates a shot ends up holding at different quality levels, and where an
 * aim mark sits. The first fixture writes small prefab files, most with an "_HD" twin, makes an
 * object pool, and fills in shots while they are inactive, so that activation picks the templates
 * and fills the pool. The tests therefore set the quality before building a shot, then read
 * template names and pool counts without running a frame. The second fixture writes a single mark
 * prefab and runs frames to see where the mark's instance goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/CombatFixture.h"
#include "combat/weapons/ImpactParticlePosition.h"
#include "combat/weapons/InstantHitScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "core/state/GlobalManager.h"
#include "rendering/QualityCheck.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class HighDetailEffectsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        pool = combattest::CreateObjectPool();
        // Every effect but "Smoke" has a high-detail form; a sound's form exists but is never taken.
        for (const char* name : {"Spark", "Trail", "Trail_snd", "Dust", "Splash", "Smoke", "Hit_snd"}) {
            WriteContent(std::string("Resources/Prefabs/") + name + ".json",
                         std::string(R"({"object": {"name": ")") + name + R"("}})");
            if (std::string(name) != "Smoke")
                WriteContent(std::string("Resources/VFX_HD/") + name + "_HD.json",
                             std::string(R"({"object": {"name": ")") + name + R"(_HD"}})");
        }
    }
    static GameObject* Template(const std::string& name) {
        return engine::Resources::Load<GameObject>("Prefabs/" + name);
    }
    static ProjectileScript::SpecialImpactInfo Impact(const char* tag, const char* name) {
        return {tag, {Template(name)}};
    }
    /// Objects made into the pool for a template.
    int Pooled(const char* name) const {
        // The key comes from the template that the name loads: "Spark_HD" is looked up as
        // VFX_HD/Spark_HD, "Spark" as Prefabs/Spark. The two forms have separate keys, so their
        // counts don't mix. A template for which the pool has no entry counts as 0.
        const int key = PoolManagerScript::KeyOf(engine::Resources::Load<GameObject>(
            std::string(name).ends_with("_HD") ? std::string("VFX_HD/") + name
                                               : std::string("Prefabs/") + name));
        for (const auto& p : pool->m_DynamicPoolInfoList)
            if (p.m_HashCode == key) return static_cast<int>(p.m_SpawnedRefList.size());
        return 0;
    }
    // The object is inactive while the component is added and its lists are filled, so the shot
    // wakes with its templates in place. Were it active from the start, its start-up code could
    // run on empty lists.
    ProjectileScript* MakeShot() {
        auto* go = GameObject::Create("Proj_Rocket");
        go->SetActive(false);
        auto* shot = go->AddComponent<ProjectileScript>();
        shot->m_SpawnTemplateList = {Template("Trail"), Template("Trail_snd")};
        shot->m_impactList = {Impact("Vehicle", "Spark"), Impact("Soldier", "Smoke")};
        shot->m_imapctSoundList = {Impact("Vehicle", "Hit_snd")};
        shot->GroundImpactTemplate = Template("Dust");
        shot->GroundImpactTemplateForPVP = Template("Splash");
        go->SetActive(true);
        return shot;
    }
    PoolManagerScript* pool = nullptr;
};

// One pool serves the three cases. MEDIUM and HIGH both use Spark_HD and Dust_HD, and the count
// must still be 1 after the second of them, so another shot with the same template must not add to
// the pool.
TEST_F(HighDetailEffectsTest, ShotsTakeHighDetailEffectsOnlyAboveTheLowQualityLevel) {
    struct Case {
        int quality;
        bool hd;
    };
    for (const Case c :
         {Case{QualityCheck::LOW, false}, Case{QualityCheck::MEDIUM, true}, Case{QualityCheck::HIGH, true}}) {
        QualityCheck::ChangeQualitySettings(c.quality);
        ProjectileScript* shot = MakeShot();
        const std::string hd = c.hd ? "_HD" : "";
        EXPECT_EQ(shot->m_SpawnTemplateList[0]->name(), "Trail" + hd) << c.quality;
        EXPECT_EQ(shot->m_SpawnTemplateList[1]->name(), "Trail_snd") << "sounds keep their template";
        EXPECT_EQ(shot->m_impactList[0].m_ImpactTemplateList[0]->name(), "Spark" + hd) << c.quality;
        EXPECT_EQ(shot->m_impactList[1].m_ImpactTemplateList[0]->name(), "Smoke") << "no high-detail form";
        EXPECT_EQ(shot->m_imapctSoundList[0].m_ImpactTemplateList[0]->name(), "Hit_snd");
        EXPECT_EQ(shot->GroundImpactTemplate->name(), "Dust" + hd) << c.quality;
        EXPECT_EQ(shot->GroundImpactTemplateForPVP->name(), "Splash") << "outside PvP";
        EXPECT_EQ(Pooled(("Spark" + hd).c_str()), 1) << c.quality;
        EXPECT_EQ(Pooled(("Dust" + hd).c_str()), 1) << c.quality;
        shot->gameObject()->SetActive(false);
    }
}

// The truck's tag picks the "Vehicle" entry of m_impactList, whose Spark became Spark_HD when the
// shot was activated at HIGH. Exactly one such effect may be active afterwards, and no plain one.
TEST_F(HighDetailEffectsTest, AnEndingShotSpawnsTheHighDetailImpact) {
    QualityCheck::ChangeQualitySettings(QualityCheck::HIGH);
    ProjectileScript* shot = MakeShot();
    auto* truck = GameObject::Create("Truck");
    truck->SetTag("Vehicle");
    shot->StartDestruction(truck, Vector3(3, 0, 4), Vector3::up());
    int sparks = 0, hdSparks = 0;
    for (auto* t : engine::FindObjectsOfType<engine::Transform>()) {
        auto* go = t->gameObject();
        // Objects that are made but switched off, such as pool spares, don't count as spawned.
        if (!go->activeSelf()) continue;
        // Spark_HD also begins with Spark, so the longer prefix has to be tested first, or a
        // high-detail effect would be counted as a plain one.
        if (go->name().starts_with("Spark_HD"))
            ++hdSparks;
        else if (go->name().starts_with("Spark"))
            ++sparks;
    }
    EXPECT_EQ(hdSparks, 1);
    EXPECT_EQ(sparks, 0);
}

TEST_F(HighDetailEffectsTest, InPvpTheWaterImpactTakesItsHighDetailFormAndAgainOnRequest) {
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    // Set before the shot is built, so the shot is in a PvP game from its activation on.
    gm->m_IsPVP = true;
    QualityCheck::ChangeQualitySettings(QualityCheck::LOW);
    ProjectileScript* shot = MakeShot();
    EXPECT_EQ(shot->GroundImpactTemplateForPVP->name(), "Splash");
    QualityCheck::ChangeQualitySettings(QualityCheck::HIGH);
    // The shot was activated at LOW and holds the plain forms. The message makes it choose again
    // while it is active, and the entries go from Splash to Splash_HD and from Spark to Spark_HD.
    shot->gameObject()->SendMessage("PoolSDHDResources");
    EXPECT_EQ(shot->GroundImpactTemplateForPVP->name(), "Splash_HD");
    EXPECT_EQ(shot->GroundImpactTemplate->name(), "Dust") << "the land template is not the PvP one";
    EXPECT_EQ(shot->m_impactList[0].m_ImpactTemplateList[0]->name(), "Spark_HD");
    EXPECT_EQ(Pooled("Splash_HD"), 1);
}

TEST_F(HighDetailEffectsTest, InstantHitsSwapImpactsAndGroundEffectByQuality) {
    for (const bool high : {false, true}) {
        QualityCheck::ChangeQualitySettings(high ? QualityCheck::HIGH : QualityCheck::LOW);
        auto* go = GameObject::Create("Gun_Shot");
        go->SetActive(false);
        auto* shot = go->AddComponent<InstantHitScript>();
        shot->m_impactList = {Impact("Vehicle", "Spark")};
        shot->m_impactSoundList = {Impact("Vehicle", "Hit_snd")};
        shot->GroundImpactTemplate = Template("Dust");
        go->SetActive(true);
        const std::string hd = high ? "_HD" : "";
        EXPECT_EQ(shot->m_impactList[0].m_ImpactTemplateList[0]->name(), "Spark" + hd);
        EXPECT_EQ(shot->m_impactSoundList[0].m_ImpactTemplateList[0]->name(), "Hit_snd");
        EXPECT_EQ(shot->GroundImpactTemplate->name(), "Dust" + hd);
        // An instant hit puts ten ground effects into the pool, where a projectile puts one. Dust
        // at LOW and Dust_HD at HIGH have their own keys, so the second pass starts from 0 and
        // also ends at 10.
        EXPECT_EQ(Pooled(("Dust" + hd).c_str()), 10);
    }
}

class ImpactParticlePositionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        WriteContent("Resources/Prefabs/AimMark.json", R"({"object": {"name": "AimMark"}})");
        mark = engine::Resources::Load<GameObject>("Prefabs/AimMark");
    }
    GameObject* mark = nullptr;
};

TEST_F(ImpactParticlePositionTest, MarkFollowsTheShotsTargetPointOnlyOnAShot) {
    auto* shotObject = GameObject::Create("Proj_Missile");
    // The shot is raised and turned so that a world position can be told from a local one: (5, 0,
    // 5) set as a local position would be rotated by 90 degrees and lifted by 10.
    shotObject->transform()->SetPosition(Vector3(0, 10, 0));
    shotObject->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* shot = shotObject->AddComponent<ProjectileScript>();
    auto* marker = shotObject->AddComponent<ImpactParticlePosition>();
    marker->ParticleEffect = mark;
    shot->m_TargetPos = Vector3(5, 0, 5);
    Frames(1);
    ASSERT_TRUE(marker->ParticleInstance);
    EXPECT_EQ(marker->ParticleInstance->transform()->parent(), shotObject->transform());
    EXPECT_EQ(marker->ParticleInstance->transform()->position(), Vector3(5, 0, 5));
    shot->m_TargetPos = Vector3(-2, 1, 8);
    Frames(1);
    EXPECT_EQ(marker->ParticleInstance->transform()->position(), Vector3(-2, 1, 8));

    // Not on a shot: the mark stays where it was made, unturned, and moves with its holder.
    auto* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(Vector3(1, 2, 3));
    holder->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
    auto* still = holder->AddComponent<ImpactParticlePosition>();
    still->ParticleEffect = mark;
    Frames(1);
    ASSERT_TRUE(still->ParticleInstance);
    EXPECT_EQ(still->ParticleInstance->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(still->ParticleInstance->transform()->rotation(), engine::Quaternion::identity());
    holder->transform()->SetPosition(Vector3(4, 2, 3));
    Frames(1);
    EXPECT_EQ(still->ParticleInstance->transform()->position(), Vector3(4, 2, 3));

    // With no ParticleEffect assigned, the frame must pass without making an instance.
    auto* empty = GameObject::Create("Bare")->AddComponent<ImpactParticlePosition>();
    Frames(1);
    EXPECT_FALSE(empty->ParticleInstance);
}

}  // namespace
