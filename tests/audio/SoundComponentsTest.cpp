/*
 * Tests the components that turn game events into sound: a placed game sound, the weapon sounds,
 * the sound on an animation and the audio demo buttons, along with the stored mute flags. Most
 * tests build an object by hand, raise an event or call a method, let simulated time pass and read
 * the clip or playing state of a source. Game sounds play on their own object's source, while
 * weapon and interface sounds go through sources of the shared service. Waits are chosen just
 * before and just after the moment a sound should change, so the clip lengths and the waits belong
 * together.
 */
#include <gtest/gtest.h>

#include <set>

#include "audio/AudioDemoUI.h"
#include "audio/AudioOnAnim.h"
#include "audio/AudioServiceFixture.h"
#include "audio/DurevovWeaponAudio.h"
#include "audio/GameSoundScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/AudioSettings.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "pvp/PVPLevelController.h"

using engine::AudioClip;
using engine::AudioSource;
using MM = MessageManagerScript;

class GameSoundScriptTest : public AudioServiceTest {
protected:
    // The source is added before the script, which takes it as its audioSource, and doesn't play
    // on awake, so whatever is heard comes from the script. A null clip leaves the variation list
    // empty.
    GameSoundScript* Sound(AudioClip* clip) {
        auto* go = engine::GameObject::Create("Sound");
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        auto* sound = go->AddComponent<GameSoundScript>();
        if (clip) sound->m_ClipVariationList.emplace_back(clip);
        return sound;
    }
    AudioClip two{"two", 2.0f};
};

// The playing time is the repeat count times the clip length: 2.5 times 2 s gives 5 s. At 4.9 s
// the sound still runs and at 5.1 s it has stopped, partway through the third pass.
TEST_F(GameSoundScriptTest, RepeatLoopsForTwoAndAHalfLengthsThenStops) {
    auto* sound = Sound(&two);
    sound->m_Repeat = true;
    sound->m_RepeatCount = 2.5f;
    sound->PlaySound();
    EXPECT_TRUE(sound->audioSource->loop());
    Seconds(4.9);
    EXPECT_TRUE(sound->audioSource->isPlaying()) << "past two lengths, still looping";
    Seconds(0.2);
    EXPECT_FALSE(sound->audioSource->isPlaying());
}

TEST_F(GameSoundScriptTest, AnEmptyListKeepsTheSourcesClipAndAfterTheMissionEndsNothingPlays) {
    auto* sound = Sound(nullptr);
    sound->audioSource->SetClip(&two);
    // With no variations to pick from, the script must leave the source's own clip alone rather
    // than clear it.
    sound->PlaySound();
    EXPECT_EQ(sound->audioSource->clip(), &two);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    // The event stops the running sound and also bars later ones: neither a direct play nor a
    // delayed one, due after 0.5 s of the 1 s waited, gets through. A new mission start doesn't
    // lift the bar.
    MM::MissionEndEvent(MissionManagerScript::MissionState::Failed_HovrenKilled);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    sound->PlaySound();
    sound->PlayDelayed(0.5f);
    Seconds(1.0);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    MM::MissionStartEvent();
    sound->PlaySound();
    EXPECT_FALSE(sound->audioSource->isPlaying()) << "silent for the rest of its life";
}

TEST_F(GameSoundScriptTest, PausedSoundsResumeOnlyWithTheSoundSettingOnAndVariablePitchStaysInRange) {
    auto* sound = Sound(&two);
    sound->m_UseVariablePitch = true;
    sound->PlaySound();
    EXPECT_GE(sound->audioSource->pitch(), 0.8f);
    EXPECT_LE(sound->audioSource->pitch(), 1.2f);
    MM::PauseGameEvent();
    EXPECT_FALSE(sound->audioSource->isPlaying());
    // With the setting off, the unpause must not bring the sound back, yet it must also keep
    // wasPlaying. That flag is what lets the next unpause, with the setting on again, resume the
    // sound.
    Settings().SetSfxEnabled(false);
    MM::UnPauseGameEvent();
    EXPECT_FALSE(sound->audioSource->isPlaying());
    EXPECT_TRUE(sound->wasPlaying);
    Settings().SetSfxEnabled(true);
    MM::UnPauseGameEvent();
    EXPECT_TRUE(sound->audioSource->isPlaying());
    Settings().SetSfxEnabled(false);
    // Stopped by hand so that the last check judges the new PlaySound call and not the sound
    // resumed above.
    sound->audioSource->Stop();
    sound->PlaySound();
    EXPECT_FALSE(sound->audioSource->isPlaying()) << "sound off";
}

// A sound's clip and pitch picks take nothing from the engine's shared stream, whose draws steer the battle:
// with a marker's lock tone or the sound setting on, the fight plays out as without.
TEST_F(GameSoundScriptTest, PicksVaryWithoutDrawingFromTheBattlesRandomStream) {
    AudioClip one{"one", 1.0f};
    auto* sound = Sound(&two);
    sound->m_ClipVariationList.emplace_back(&one);
    sound->m_UseVariablePitch = true;
    engine::Random::InitState(7);
    // Taken after seeding and compared after the 40 plays. A single draw from the shared stream
    // would change the state and fail the test.
    const auto before = engine::Random::state();
    // Sets drop duplicates, so they show how many different clips and pitches came up: both clips,
    // and more than ten pitches. If the pick is even, the chance that 40 plays miss one of the
    // clips is 2 in 2 to the power of 40.
    std::set<const AudioClip*> clips;
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        sound->PlaySound();
        clips.insert(sound->audioSource->clip());
        pitches.insert(sound->audioSource->pitch());
        EXPECT_GE(sound->audioSource->pitch(), 0.8f);
        EXPECT_LE(sound->audioSource->pitch(), 1.2f);
    }
    EXPECT_EQ(engine::Random::state(), before);
    EXPECT_EQ(clips, (std::set<const AudioClip*>{&one, &two}));
    EXPECT_GT(pitches.size(), 10u);
}

TEST_F(GameSoundScriptTest, DisablingCancelsADelayedPlay) {
    auto* sound = Sound(&two);
    sound->PlayDelayed(0.5f);
    // Disabling drops the pending play for good. Enabling again doesn't restore it, which the wait
    // of 1 s, past the 0.5 s delay, confirms.
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    Seconds(1.0);
    EXPECT_FALSE(sound->audioSource->isPlaying());
}

// The flags are static functions over the preference store, so the plain engine fixture is enough
// and no audio service is set up.
class AudioSettingsTest : public testsupport::EngineTest {};

TEST_F(AudioSettingsTest, MuteFlagsReadFalseWithoutAKeyAndToggleStoresOneOrZero) {
    // Keys left in the store by something earlier would hide the default, so both are deleted
    // first, and again at the end to leave nothing behind.
    engine::PlayerPrefs::DeleteKey("MuteMusic");
    engine::PlayerPrefs::DeleteKey("MuteSFX");
    EXPECT_FALSE(AudioSettings::muteMusic());
    // A toggle returns the new mute value, not the old one: from no key it gives true and stores
    // 1, and the next gives false and stores 0.
    EXPECT_TRUE(AudioSettings::ToggleMusic());
    EXPECT_TRUE(AudioSettings::muteMusic());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MuteMusic"), 1);
    EXPECT_FALSE(AudioSettings::ToggleMusic());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MuteMusic"), 0);
    EXPECT_FALSE(AudioSettings::muteSFX());
    engine::PlayerPrefs::SetInt("MuteSFX", 1);  // the store wins whenever read
    EXPECT_TRUE(AudioSettings::muteSFX());
    // Starts from the 1 written directly to the store, so the toggle has to read the store and not
    // a remembered value.
    EXPECT_FALSE(AudioSettings::ToggleSound());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MuteSFX"), 0);
    engine::PlayerPrefs::DeleteKey("MuteMusic");
    engine::PlayerPrefs::DeleteKey("MuteSFX");
}

// Builds a weapon with a sound set of its own. The clip lengths set the timing in the tests: start
// 0.5 s, shot 0.1 s, loop 1 s and stop 0.3 s.
class WeaponAudioTest : public AudioServiceTest {
protected:
    void SetUp() override {
        AudioServiceTest::SetUp();
        WriteContent("Resources/Clips/start.json", R"({"type": "AudioClip", "length": 0.5})");
        WriteContent("Resources/Clips/shot.json", R"({"type": "AudioClip", "length": 0.1})");
        WriteContent("Resources/Clips/loop.json", R"({"type": "AudioClip", "length": 1})");
        WriteContent("Resources/Clips/stop.json", R"({"type": "AudioClip", "length": 0.3})");
        WriteContent("Resources/AudioSO/Weapons/Minigun.json", R"({"type": "WeaponsAudioClips",
            "StartFiringClip": {"asset": "Clips/start"}, "FiredClip": {"asset": "Clips/shot"},
            "FireLoopClip": {"asset": "Clips/loop"}, "StopFiringClip": {"asset": "Clips/stop"}})");
        // The files are written before the object exists because the component finds its set by
        // itself; nothing here assigns it. The object and the set's file share the name Minigun,
        // and the ASSERT confirms that the set has arrived after one frame.
        auto* go = engine::GameObject::Create("Minigun");
        weapon = go->AddComponent<WeaponScript>();
        audio = go->AddComponent<DurevovWeaponAudio>();
        Frames(1);
        ASSERT_NE(audio->weaponAudioSo.get(), nullptr);
    }
    // Gives an empty name when the source holds no clip, so tests can compare names without a null
    // check.
    std::string OnWeaponSource() {
        auto* clip = service->WeaponAudioSource->clip();
        return clip ? clip->name() : "";
    }
    WeaponScript* weapon = nullptr;
    DurevovWeaponAudio* audio = nullptr;
};

TEST_F(WeaponAudioTest, FirstShotStartsThenLoopsNextShotsPlayTheShotAndAStopDuringTheStartPlaysNoLoop) {
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    EXPECT_EQ(OnWeaponSource(), "start");
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    EXPECT_EQ(OnWeaponSource(), "shot");
    // The start clip lasts 0.5 s, so after 0.6 s the loop has taken over, even though the second
    // shot put its own clip on the source in the meantime.
    Seconds(0.6);
    EXPECT_EQ(OnWeaponSource(), "loop");
    EXPECT_TRUE(service->WeaponAudioSource->loop());

    weapon->WeaponStopFiringEventList.Raise(weapon->gameObject());
    EXPECT_EQ(OnWeaponSource(), "stop");
    EXPECT_FALSE(service->WeaponAudioSource->loop());
    // A new burst after a stop begins with the start clip again. It overheats after 0.2 s, and the
    // further 0.6 s reaches 0.8 s, well past the 0.5 s at which the loop would have come in.
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    Seconds(0.2);
    weapon->WeaponOverheatEventList.Raise(weapon->gameObject());
    Seconds(0.6);
    EXPECT_NE(OnWeaponSource(), "loop") << "stopped during the start clip";
    EXPECT_FALSE(audio->m_Firing);
}

TEST_F(WeaponAudioTest, NoSoundAfterTheMissionEndsOrAfterAPvPMatchEnded) {
    MM::MissionEndingEvent(MissionManagerScript::MissionState::Completed);
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    EXPECT_EQ(OnWeaponSource(), "");
    MM::MissionStartEvent();
    Settings();
    game->SetIsPVP(true);
    // This flag is static and outlives the test, so the last line sets it back to true for the
    // tests that follow.
    PVPLevelController::missionInProgress = false;
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    EXPECT_EQ(OnWeaponSource(), "");
    game->SetIsPVP(false);  // a campaign mission does not consult the flag
    weapon->WeaponFiredEventList.Raise(weapon->gameObject());
    // "start" and not "shot" shows that the two silenced shots did not count as the beginning of a
    // burst.
    EXPECT_EQ(OnWeaponSource(), "start");
    PVPLevelController::missionInProgress = true;
}

class AudioOnAnimTest : public AudioServiceTest {};

TEST_F(AudioOnAnimTest, TheAnimationsStartAndCompletionPlayTheInterfaceSound) {
    AudioClip popup("popup", 1), chime("chime", 1);
    service->AddUIAudioClip(&popup, "popup");
    auto* go = engine::GameObject::Create("Panel");
    // Kept inactive while it is put together, so that the component finds its clip name and end
    // flag already set when it wakes.
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::TweenAnimation>();
    // An earlier listener that does nothing. If the component added its own beside it, the count
    // would be 2 and not 1.
    anim->onComplete.AddListener([] {});
    auto* sound = go->AddComponent<AudioOnAnim>();
    sound->m_clipName = "popup";
    sound->m_playOnAnimEnd = true;
    go->SetActive(true);
    EXPECT_EQ(anim->onComplete.listenerCount(), 1u) << "replaces the earlier completion callback";
    EXPECT_EQ(anim->onStart.listenerCount(), 0u);
    anim->onComplete.Invoke();
    EXPECT_EQ(UI(0)->clip(), &popup);
    // Without a name the component falls back to its clip reference. The popup is still playing on
    // the first interface source, so the chime goes to the second.
    sound->m_clipName.clear();
    sound->m_clip = &chime;
    sound->PlayUIClip();
    EXPECT_EQ(UI(1)->clip(), &chime);
}

class AudioDemoUITest : public AudioServiceTest {};

TEST_F(AudioDemoUITest, ButtonsSitOnTheGridAndSwitchSourcesRoutingAndSnapshots) {
    auto* sfx = Routed(engine::GameObject::Create("SFX"), &sfxGroup);
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<AudioDemoUI>();
    // The layout is set before the frame in which the buttons are laid out.
    demo->RectPos = {10, 20};
    demo->RectSize = {100, 30};
    demo->RectSpace = {5, 2};
    Frames(1);
    ASSERT_EQ(demo->m_LaidOut.size(), AudioDemoUI::Buttons().size());
    // Column 1, row 5. Each step is a button plus a gap: x is 10 + 1 * (100 + 5) = 115 and y is 20
    // + 5 * (30 + 2) = 180.
    const engine::Rect r = demo->ButtonRect(1, 5);  // "Resume Mode SnapShot"
    EXPECT_FLOAT_EQ(r.x, 10 + 100 + 5);
    EXPECT_FLOAT_EQ(r.y, 20 + 5 * 30 + 5 * 2);
    EXPECT_FLOAT_EQ(r.width, 100);
    // Press looks a button up by its label, acts on it at once and returns whether the label
    // exists; an unknown one gives false.
    EXPECT_TRUE(demo->Press("Toggle Audio SFX"));
    EXPECT_FALSE(sfx->enabled());
    EXPECT_TRUE(demo->Press("SFX LA Mode"));
    EXPECT_EQ(sfxMixer.outputAudioMixerGroup(), &laGroup);
    EXPECT_TRUE(demo->Press("Pause Mode SnapShot"));
    EXPECT_EQ(master.currentSnapshot(), &pauseSnap);
    EXPECT_FALSE(demo->Press("Unknown"));
}
