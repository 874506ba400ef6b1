/*
 * Checks which of a weapon's four sounds play as its firing events arrive. The fixture builds a
 * weapon with a start, shot, loop and stop entry; the test raises the weapon's event lists
 * directly and reads the audio sources back as a string of digits. The order of the entries
 * matters, because the digits and the index used for the loop depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/GameSoundScript.h"
#include "combat/weapons/WeaponAudioScipt.h"
#include "combat/weapons/WeaponScript.h"
#include "combat/weapons/WeaponSoundScript.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class WeaponAudioSciptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // No test here advances a frame, so a clip of 5 s cannot run out by itself. With
        // playOnAwake off, a playing source must have been started by an event.
        WriteContent("Resources/Audio/Clip.json", R"({"type": "AudioClip", "length": 5})");
        WriteContent("Resources/Audio/Gun.json", R"({"object": {"name": "Gun", "components": [
            {"type": "AudioSource", "playOnAwake": false, "clip": {"asset": "Audio/Clip"}},
            {"type": "WeaponSoundScript"}]}})");
    }
    WeaponAudioScipt* Make() {
        auto* go = GameObject::Create("MiniGun");
        // A position away from the origin, so the later check can tell a sound placed at the
        // weapon from one left at zero.
        go->transform()->SetPosition(engine::Vector3(3, 4, 5));
        go->SetActive(false);
        weapon = go->AddComponent<WeaponScript>();
        weapon->WeaponPK = TypeInfoScript::WeaponType::Gattling_20mm;
        auto* audio = go->AddComponent<WeaponAudioScipt>();
        auto* templ = engine::Resources::Load<GameObject>("Audio/Gun");
        // The entries go in as start, shot, loop, stop with empty sound references, which are
        // filled when the object is switched on.
        for (WeaponAudioScipt::WeaponAudioState s :
             {WeaponAudioScipt::WeaponAudioState::StartFiring, WeaponAudioScipt::WeaponAudioState::Fired,
              WeaponAudioScipt::WeaponAudioState::FireLoop, WeaponAudioScipt::WeaponAudioState::StopFiring})
            audio->m_WeaponAudioList.push_back({s, templ, {}});
        go->SetActive(true);
        return audio;
    }
    /// Which of start, shot, loop and stop are playing, as "1010"; the sources are stopped after reading,
    /// all but the loop, which runs until it is stopped.
    std::string Heard(WeaponAudioScipt* audio) {
        // Reading changes the state: a one-off sound is stopped once noted, so the next reading
        // shows just what the next event started. The digits follow list order, so 0110 means shot
        // and loop.
        std::string out;
        for (auto& entry : audio->m_WeaponAudioList) {
            auto* source = entry.m_AudioRef->GetComponent<engine::AudioSource>();
            out += source->isPlaying() ? "1" : "0";
            if (entry.m_State != WeaponAudioScipt::WeaponAudioState::FireLoop) source->Stop();
        }
        return out;
    }
    WeaponScript* weapon = nullptr;
};

TEST_F(WeaponAudioSciptTest, SoundsFollowTheFiringPhases) {
    WeaponAudioScipt* audio = Make();
    for (auto& entry : audio->m_WeaponAudioList) {
        ASSERT_TRUE(entry.m_AudioRef);
        EXPECT_EQ(entry.m_AudioRef->transform()->parent(), weapon->transform());
        EXPECT_EQ(entry.m_AudioRef->transform()->position(), engine::Vector3(3, 4, 5));
        EXPECT_EQ(entry.m_AudioRef->GetComponent<WeaponSoundScript>()->weaponType,
                  TypeInfoScript::WeaponType::Gattling_20mm);
    }
    // The events are raised by hand, so the sequence does not depend on ammunition, rate of fire
    // or frames.
    GameObject* w = weapon->gameObject();
    weapon->WeaponFiredEventList.Raise(w);
    EXPECT_EQ(Heard(audio), "1010") << "first shot: start and loop";
    weapon->WeaponFiredEventList.Raise(w);
    // From the second shot on, the shot sound replaces the start sound while the loop runs on.
    EXPECT_EQ(Heard(audio), "0110");
    weapon->WeaponFiredEventList.Raise(w);
    EXPECT_EQ(Heard(audio), "0110");
    weapon->WeaponStopFiringEventList.Raise(w);
    EXPECT_EQ(Heard(audio), "0001") << "loop stopped, stop sound played";

    weapon->WeaponFiredEventList.Raise(w);
    EXPECT_EQ(Heard(audio), "1010") << "a new sequence starts again";
    weapon->WeaponOverheatEventList.Raise(w);
    EXPECT_EQ(Heard(audio), "0001") << "an overheat acts like a stop";

    weapon->WeaponFiredEventList.Raise(w);
    // Copied out of the list first, because the component that owns the list is destroyed on the
    // next line. Index 2 is the loop entry.
    auto loop = audio->m_WeaponAudioList[2].m_AudioRef;
    engine::Object::DestroyImmediate(audio);
    EXPECT_FALSE(loop->GetComponent<engine::AudioSource>()->isPlaying()) << "removed, it silences its sounds";
    weapon->WeaponFiredEventList.Raise(w);  // no listener left behind
    EXPECT_FALSE(loop->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(WeaponAudioSciptTest, WithoutAWeaponNothingIsMade) {
    auto* go = GameObject::Create("Loose");
    go->SetActive(false);
    auto* audio = go->AddComponent<WeaponAudioScipt>();
    audio->m_WeaponAudioList.push_back(
        {WeaponAudioScipt::WeaponAudioState::Fired, engine::Resources::Load<GameObject>("Audio/Gun"), {}});
    // Waking without a WeaponScript on the object must neither fail nor create a copy of the
    // template.
    go->SetActive(true);
    EXPECT_FALSE(audio->m_WeaponAudioList[0].m_AudioRef);
    EXPECT_EQ(go->transform()->childCount(), 0);
}

}  // namespace
