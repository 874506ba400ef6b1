/*
 * Checks how pooled effects, trails and sounds decide when they are free for reuse. Each test
 * takes an object through PoolManagerScript, advances time with fixed 0.02 s frames, and watches
 * the active flag, which is what makes an object available again. Smoke fades out after its
 * return, trails free themselves at once, and sounds switch off on their own without being
 * returned. Taking the same template again and getting the same pointer proves the reuse, and the
 * checks that follow show that no state leaks from the earlier use.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/weapons/PoolManagerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class PooledEffectsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        combattest::CreateObjectPool();
        // The parent and the child emit at different rates, 20 and 5, so a mix-up when the rates
        // are restored would show.
        WriteContent("Resources/Prefabs/Smoke.json", R"({"object": {"name": "Smoke", "components": [
            {"type": "ParticleSystem", "emissionRate": 20, "startLifetime": 1},
            {"type": "PooledFXScript"}],
            "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "emissionRate": 5}]}]}})");
        WriteContent("Resources/Prefabs/Trail.json", R"({"object": {"name": "Trail", "components": [
            {"type": "TrailRenderer", "time": 3, "minVertexDistance": 0.01}, {"type": "PooledTrailEmitterScript"}]}})");
        WriteContent("Resources/Prefabs/BetterTrail.json",
                     R"({"object": {"name": "BetterTrail", "components": [
            {"type": "TrailRenderer", "time": 3, "minVertexDistance": 0.01}, {"type": "PooledBetterTrailScript"}]}})");
        WriteContent("Resources/Audio/Boom.json", R"({"type": "AudioClip", "length": 2})");
        WriteContent("Resources/Prefabs/BoomSound.json", R"({"object": {"name": "BoomSound", "components": [
            {"type": "AudioSource", "clip": {"asset": "Audio/Boom"}}, {"type": "PooledGameSoundScript"}]}})");
        WriteContent("Resources/Prefabs/Mute.json", R"({"object": {"name": "Mute", "components": [
            {"type": "AudioSource"}, {"type": "PooledGameSoundScript"}]}})");
    }
    GameObject* Take(const char* name, const Vector3& at = Vector3::zero()) {
        return PoolManagerScript::FindPooledObject(engine::Resources::Load<GameObject>(name), at,
                                                   Quaternion::identity(), -1);
    }
};

TEST_F(PooledEffectsTest, ReturnedEffectStopsEmittingFadesAndFreesItselfLater) {
    GameObject* fx = Take("Prefabs/Smoke");
    ASSERT_NE(fx, nullptr);
    auto* own = fx->GetComponent<engine::ParticleSystem>();
    auto* child = fx->transform()->Find("Sparks")->gameObject()->GetComponent<engine::ParticleSystem>();
    Frames(30, 0.02);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_GT(own->particleCount(), 0);

    PoolManagerScript::ReturnToPool(fx);
    // The return stops emission on the whole hierarchy at once, while particles already alive play
    // out their lifetime.
    EXPECT_EQ(own->emissionRate(), 0.0f);
    EXPECT_EQ(child->emissionRate(), 0.0f);
    EXPECT_TRUE(fx->activeSelf()) << "live particles fade out first";
    const int live = own->particleCount();
    Frames(60, 0.02);  // 1.2 s: the one-second particles are gone, none came after them
    EXPECT_EQ(own->particleCount(), 0);
    EXPECT_GT(live, 0);
    EXPECT_TRUE(fx->activeSelf());
    // 60 + 66 frames of 0.02 s make 2.52 s since the return. The object was still active at 1.2 s
    // with no particles left, so it is freed by a delay and not by the particle count reaching
    // zero.
    Frames(66, 0.02);  // 2.52 s
    EXPECT_FALSE(fx->activeSelf());

    EXPECT_EQ(Take("Prefabs/Smoke"), fx) << "free again";
    // The return set both rates to 0, so reuse has to bring back the template's own values or the
    // effect would stay invisible.
    EXPECT_EQ(own->emissionRate(), 20.0f);
    EXPECT_EQ(child->emissionRate(), 5.0f);
    EXPECT_TRUE(own->isPlaying());
}

TEST_F(PooledEffectsTest, ReusedTrailDrawsNoStreakFromItsOldPlace) {
    for (const char* name : {"Prefabs/Trail", "Prefabs/BetterTrail"}) {
        GameObject* trail = Take(name);
        ASSERT_NE(trail, nullptr) << name;
        auto* renderer = trail->GetComponent<engine::TrailRenderer>();
        // A trail time of 0 right after the take keeps no points while the object jumps to its new
        // place. Six frames make 0.12 s, just past the 0.1 s after which the real time returns.
        EXPECT_EQ(renderer->time(), 0.0f);
        Frames(6, 0.02);
        EXPECT_EQ(renderer->time(), 3.0f) << "back to its own time after 0.1 s";
        for (int i = 1; i <= 10; ++i) {
            trail->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
            Frames(1, 0.02);
        }
        EXPECT_GT(renderer->positionCount(), 1);

        PoolManagerScript::ReturnToPool(trail);
        EXPECT_FALSE(trail->activeSelf()) << "a trail is free at once";
        // The first use drew points at x = 1 to 10, so a leftover point would fall far below the
        // 499 limit checked after this jump to x = 500.
        ASSERT_EQ(Take(name, Vector3(500, 0, 0)), trail);
        for (int i = 0; i < 10; ++i) {
            trail->transform()->SetPosition(Vector3(500, static_cast<float>(i), 0));
            Frames(1, 0.02);
        }
        for (int i = 0; i < renderer->positionCount(); ++i)
            EXPECT_GE(renderer->GetPosition(i).x, 499.0f) << name << " point " << i;
    }
}

TEST_F(PooledEffectsTest, SoundFreesItselfAfterItsClipWithRoomToSpare) {
    GameObject* sound = Take("Prefabs/BoomSound");
    GameObject* mute = Take("Prefabs/Mute");
    ASSERT_NE(sound, nullptr);
    Frames(135, 0.02);  // 2.7 s: checked at 0.25 s, then 2 × 1.25 s
    EXPECT_TRUE(sound->activeSelf());
    // 140 frames make 2.8 s, just past the expected 0.25 + 2.5 = 2.75 s; the 2.7 s before it fell
    // short.
    Frames(5, 0.02);
    EXPECT_FALSE(sound->activeSelf());
    EXPECT_TRUE(mute->activeSelf()) << "without a clip nothing frees it";

    // Time scale stretches the wait on scaled time, so the real wait stays the same.
    engine::Time::SetTimeScale(0.5f);
    ASSERT_EQ(Take("Prefabs/BoomSound"), sound);
    // 145 frames at half speed give 1.45 s of scaled time, short of 1.5 s; the ten that follow
    // bring it to 1.55 s.
    Frames(145, 0.02);  // 0.25 s + 1.25 s of scaled time take 3 s at half speed
    EXPECT_TRUE(sound->activeSelf());
    Frames(10, 0.02);
    EXPECT_FALSE(sound->activeSelf());
    // The time scale is set through a static call and not on an object of this test, so it is put
    // back here.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
