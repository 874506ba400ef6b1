/*
 * Damages units and checks what they show and sound like: particle effects that start at health
 * thresholds, debris and decals on death, and hit sounds by damage type. Hits are delivered by
 * sending OnTakeDamage with an object that carries a DamageCauseScript, and on the tank
 * HealthScript and DamageEffectsScript both sit on the object that receives it. The tank prefab
 * written in SetUp has 100 health, so a bomb's amount reads directly as a percentage. SetUp
 * creates the object pool before a test makes its units.
 */
#include <gtest/gtest.h>

#include "audio/GameSoundScript.h"
#include "combat/CombatFixture.h"
#include "combat/units/DamageAudioScript.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/DamageEffectsScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;

class DamageEffectsScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        combattest::CreateObjectPool();
        WriteContent("Resources/Fx/Smoke.json",
                     R"({"object": {"name": "Smoke", "components": [{"type": "ParticleSystem"}]}})");
        // Fire has a child system, so the tests can tell whether starting and stopping reach the
        // children as well as the root.
        WriteContent("Resources/Fx/Fire.json", R"({"object": {"name": "Fire", "components": [
            {"type": "ParticleSystem"}], "children": [{"name": "Embers", "components": [{"type": "ParticleSystem"}]}]}})");
        WriteContent("Resources/Fx/Blast.json",
                     R"({"object": {"name": "Blast", "components": [{"type": "ParticleSystem"}]}})");
        // Wreck has an InstigatorScript and no particle system, while Blast is a particle effect;
        // the death test expects different rotations for the two.
        WriteContent("Resources/Fx/Wreck.json",
                     R"({"object": {"name": "Wreck", "components": [{"type": "InstigatorScript"}]}})");
        WriteContent("Resources/Fx/Scorch.json", R"({"object": {"name": "Scorch", "rotation": [90, 0, 0]}})");
        // Smoke names no socket and so sits at the unit itself, while Fire and the decal go to the
        // Turret, 2 units up. The death list holds one plain object and one particle effect.
        WriteContent("Resources/Prefabs/Tank.json", R"({"object": {"name": "Tank", "layer": "TeamEnemy",
            "components": [{"type": "HealthScript", "m_HealthMax": 100},
                {"type": "DamageEffectsScript",
                 "m_DamageEffectList": [
                    {"m_ActivateDamagePct": 0.5, "m_ParticleSystemTemplate": {"asset": "Fx/Smoke"}},
                    {"m_ActivateDamagePct": 1, "m_ParticleSystemTemplate": {"asset": "Fx/Fire"},
                     "m_SocketRef": {"ref": "Turret"}}],
                 "m_DecalList": [{"m_SocketRef": {"ref": "Turret"}, "m_DecalRef": {"asset": "Fx/Scorch"}}],
                 "m_DeathTemplateList": [{"asset": "Fx/Wreck"}, {"asset": "Fx/Blast"}]}],
            "children": [{"name": "Turret", "position": [0, 2, 0]}]}})");
    }
    GameObject* Tank() {
        // Placed off the origin and turned by 90 degrees, so an effect or a piece of debris that
        // ignored the unit's position or rotation would stand out.
        auto* tank = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Tank"),
                                         Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
        // An instance carries a "(Clone)" suffix; this gives it back its plain name.
        tank->SetName("Tank");
        return tank;
    }
    static GameObject* Bomb(float amount) {
        auto* bomb = GameObject::Create("Bomb");
        bomb->AddComponent<DamageCauseScript>()->m_DamageAmount = amount;
        return bomb;
    }
    // Passing true takes in systems on inactive children too. The reference must be set, so the
    // effects test asserts it first.
    static std::vector<ParticleSystem*> Systems(const DamageEffectsScript::DamageEffectInfo& e) {
        return e.m_ParticleSystemRef->GetComponentsInChildren<ParticleSystem>(true);
    }
    // Not the opposite of NonePlaying: with Fire playing and its Embers stopped, both return
    // false. An effect without systems would make both true.
    static bool AllPlaying(const DamageEffectsScript::DamageEffectInfo& e) {
        for (auto* ps : Systems(e))
            if (!ps->isPlaying()) return false;
        return true;
    }
    static bool NonePlaying(const DamageEffectsScript::DamageEffectInfo& e) {
        for (auto* ps : Systems(e))
            if (ps->isPlaying()) return false;
        return true;
    }
    // Compares whole names, so spawned debris is found just when it carries its template's name
    // without a suffix.
    static std::vector<GameObject*> Active(const std::string& name) {
        std::vector<GameObject*> out;
        for (auto* go : GameObject::AllInScenes(false))
            if (go->name() == name) out.push_back(go);
        return out;
    }
};

TEST_F(DamageEffectsScriptTest, EffectsStartAtTheirThresholdAndStopOnDeath) {
    GameObject* tank = Tank();
    auto* fx = tank->GetComponent<DamageEffectsScript>();
    const auto& smoke = fx->m_DamageEffectList[0];
    const auto& fire = fx->m_DamageEffectList[1];
    ASSERT_TRUE(smoke.m_ParticleSystemRef && fire.m_ParticleSystemRef);
    EXPECT_EQ(smoke.m_ParticleSystemRef->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(fire.m_ParticleSystemRef->transform()->parent()->gameObject()->name(), "Turret");
    // The turret's offset of 2 is vertical, so the unit's turn about y leaves it at (10, 2, 0).
    EXPECT_EQ(fire.m_ParticleSystemRef->transform()->position(), Vector3(10, 2, 0));
    Frames(1);
    // Full health already equals Fire's threshold of 1, so the effect must wait for a hit rather
    // than start from the comparison alone.
    EXPECT_TRUE(NonePlaying(smoke) && NonePlaying(fire)) << "an undamaged unit shows nothing";

    tank->SendMessage("OnTakeDamage", Bomb(30));  // 70 %
    EXPECT_TRUE(AllPlaying(fire)) << "a threshold of 1 starts at the first hit, children too";
    EXPECT_TRUE(NonePlaying(smoke));
    // 70 less 20 leaves 50 of 100, exactly Smoke's threshold of 0.5, so a threshold counts as
    // reached when health equals it.
    tank->SendMessage("OnTakeDamage", Bomb(20));  // exactly 50 %
    EXPECT_TRUE(AllPlaying(smoke));
    Frames(10);
    EXPECT_TRUE(AllPlaying(smoke) && AllPlaying(fire)) << "effects never stop while the unit lives";

    // Kept in a variable because the wreck's instigator is compared with this very object below.
    GameObject* bomb = Bomb(100);
    tank->SendMessage("OnTakeDamage", bomb);
    ASSERT_TRUE(tank->GetComponent<HealthScript>()->m_Dead);
    EXPECT_TRUE(NonePlaying(smoke) && NonePlaying(fire));
    // Stopping alone would let living particles fade out; death must also remove those already
    // emitted.
    EXPECT_EQ(fire.m_ParticleSystemRef->GetComponent<ParticleSystem>()->particleCount(), 0) << "cleared";

    auto wrecks = Active("Wreck");
    auto blasts = Active("Blast");
    ASSERT_EQ(wrecks.size(), 1u);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(wrecks[0]->transform()->position(), Vector3(10, 0, 0));
    // Rotations are compared by angle with a small tolerance, because composed quaternions seldom
    // match bit for bit.
    EXPECT_TRUE(Quaternion::Angle(wrecks[0]->transform()->rotation(), Quaternion::Euler(0, 90, 0)) < 0.1f)
        << "debris takes the unit's rotation";
    EXPECT_TRUE(Quaternion::Angle(blasts[0]->transform()->rotation(), Quaternion::identity()) < 0.1f)
        << "a particle effect stays upright";
    EXPECT_EQ(wrecks[0]->GetComponent<InstigatorScript>()->GetInstigator(), bomb);

    auto scorches = Active("Scorch");
    ASSERT_EQ(scorches.size(), 1u);
    EXPECT_EQ(scorches[0]->transform()->position(), Vector3(10, 2, 0));
    // The decal takes its place from the turret but keeps its template's 90 degrees about x; the
    // unit's own turn about y is not added.
    EXPECT_TRUE(Quaternion::Angle(scorches[0]->transform()->rotation(), Quaternion::Euler(90, 0, 0)) < 0.1f);
}

TEST_F(DamageEffectsScriptTest, SuicideLeavesNoDebrisButStopsEffectsAndLeavesDecals) {
    GameObject* tank = Tank();
    auto* fx = tank->GetComponent<DamageEffectsScript>();
    // Leaves 40 of 100 health, below both thresholds, so there are running effects for the suicide
    // to stop.
    tank->SendMessage("OnTakeDamage", Bomb(60));
    ASSERT_TRUE(AllPlaying(fx->m_DamageEffectList[0]));
    // Sent on its own, without a causer and with health still above zero, so the effects must
    // react to the message and not to the health.
    tank->SendMessage("OnSuicide");
    EXPECT_TRUE(NonePlaying(fx->m_DamageEffectList[0]));
    EXPECT_TRUE(Active("Wreck").empty());
    EXPECT_TRUE(Active("Blast").empty());
    EXPECT_EQ(Active("Scorch").size(), 1u);
}

TEST_F(DamageEffectsScriptTest, ReusedUnitStartsWithItsEffectsStopped) {
    GameObject* tank = Tank();
    auto* fx = tank->GetComponent<DamageEffectsScript>();
    tank->SendMessage("OnTakeDamage", Bomb(60));
    ASSERT_TRUE(AllPlaying(fx->m_DamageEffectList[1]));
    // Switching the object off and on again is what a pooled unit goes through between two lives.
    tank->SetActive(false);
    tank->SetActive(true);
    EXPECT_TRUE(NonePlaying(fx->m_DamageEffectList[0]));
    EXPECT_TRUE(NonePlaying(fx->m_DamageEffectList[1]));
}

TEST_F(DamageEffectsScriptTest, TutorialClearsItsDebrisAtTheCommandCentreScene) {
    auto* holder = GameObject::Create("Tutorial");
    auto* tutorial = holder->AddComponent<TutorialManager>();
    auto* templ = engine::Resources::Load<GameObject>("Prefabs/Tank");
    // Set on the loaded prefab, not on the instance, so the tank already has the flag when it
    // wakes. This relies on Load in Tank() returning the same prefab object.
    templ->GetComponent<DamageEffectsScript>()->m_IsTutorial = true;
    GameObject* tank = Tank();
    auto* fx = tank->GetComponent<DamageEffectsScript>();
    tank->SendMessage("OnTakeDamage", Bomb(500));
    // One entry for each of the two death templates; the size check guards the indexing that
    // follows.
    ASSERT_EQ(fx->m_Debris.size(), 2u);
    ASSERT_TRUE(fx->m_Debris[0] && fx->m_Debris[1]);

    // The first event comes before the state is changed, which shows that the event alone does not
    // clear the debris.
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_TRUE(fx->m_Debris[0]->activeSelf()) << "other tutorial states keep the debris";
    tutorial->m_currentState = TutorialManager::CINE_COMMANDCENTER_DESC_1;
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_FALSE(fx->m_Debris[0]->activeSelf());
    EXPECT_FALSE(fx->m_Debris[1]->activeSelf());
    engine::Object::DestroyImmediate(tank);
    // A listener still registered would run on the destroyed tank here; the test passes by getting
    // through this call.
    MessageManagerScript::TutorialProgressionEvent();  // no listener left behind
}

TEST_F(DamageEffectsScriptTest, HitSoundFollowsTheDamageType) {
    WriteContent("Resources/Audio/Hit.json", R"({"type": "AudioClip", "length": 1})");
    // The sources have playOnAwake off, so one that is playing must have been started by a hit.
    for (const char* name : {"Ping", "Thud", "Crunch"})
        WriteContent(std::string("Resources/Audio/") + name + ".json",
                     std::string(R"({"object": {"name": ")") + name + R"(", "components": [
                {"type": "AudioSource", "playOnAwake": false, "clip": {"asset": "Audio/Hit"}},
                {"type": "GameSoundScript"}]}})");
    auto* unit = GameObject::Create("Unit");
    unit->transform()->SetPosition(Vector3(0, 0, 7));
    // A component added to an active object wakes at once, before its templates could be assigned.
    // The unit stays off until they are set, and waking it then creates the audio children.
    unit->SetActive(false);
    auto* audio = unit->AddComponent<DamageAudioScript>();
    audio->bulletDamageTemplate = engine::Resources::Load<GameObject>("Audio/Ping");
    audio->explosiveDamageTemplate = engine::Resources::Load<GameObject>("Audio/Thud");
    audio->damageStaticTemplate = engine::Resources::Load<GameObject>("Audio/Crunch");
    unit->SetActive(true);
    ASSERT_TRUE(audio->bulletDamageAudioRef && audio->explosiveDamageAudioRef && audio->damageStaticAudioRef);
    EXPECT_EQ(audio->bulletDamageAudioRef->transform()->parent(), unit->transform());
    EXPECT_EQ(audio->bulletDamageAudioRef->transform()->position(), Vector3(0, 0, 7));

    // Gives one digit per source in the order bullet, explosive, static, and stops each source
    // after reading it, so the next call reports just what has started since.
    auto playing = [&] {
        std::string out;
        for (auto* ref : {audio->bulletDamageAudioRef.get(), audio->explosiveDamageAudioRef.get(),
                          audio->damageStaticAudioRef.get()}) {
            auto* source = ref->GetComponent<engine::AudioSource>();
            out += source->isPlaying() ? "1" : "0";
            source->Stop();
        }
        return out;
    };
    using DT = DamageCauseScript::DamageType;
    // The static sound plays for each of these types; a bullet adds the first source ("101"), a
    // direct explosive the second ("011"), and splash adds nothing ("001").
    const std::pair<DT, const char*> cases[] = {
        {DT::DT_Bullet, "101"}, {DT::DT_ExplosiveOrdinance, "011"}, {DT::DT_ExplosiveSplash, "001"}};
    for (const auto& [type, expected] : cases) {
        GameObject* causer = Bomb(1);
        causer->GetComponent<DamageCauseScript>()->m_DamageType = type;
        unit->SendMessage("OnTakeDamage", causer);
        EXPECT_EQ(playing(), expected) << static_cast<int>(type);
    }
    unit->SendMessage("OnTakeDamage", GameObject::Create("NoCause"));
    // The cast gives the null a GameObject pointer type. Neither a causer without a
    // DamageCauseScript nor a null one may start a sound.
    unit->SendMessage("OnTakeDamage", static_cast<GameObject*>(nullptr));
    EXPECT_EQ(playing(), "000");
}

}  // namespace
