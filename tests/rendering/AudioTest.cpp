/*
 * Checks playback timing of audio sources and the blending of mixer snapshots by stepping frames
 * of a tenth of a second and reading back positions, playing flags and parameter values. Nothing
 * is listened to: a clip here is just a name and a length, and a source is judged by how its time
 * advances. Listener pause, listener volume and time scale are global, so they act on whatever is
 * playing and tests that pause or freeze time undo it. Sources are built in code, cloned, or
 * loaded from scene content.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public testsupport::EngineTest {
protected:
    // The clip may be null, which gives a source that can still play one-shots.
    AudioSource* MakeSource(AudioClip* clip, bool loop = false) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->SetLoop(loop);
        return s;
    }
    // 0.1 s frames: exact in binary arithmetic only approximately, as real frame times are.
    void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
    AudioClip twoSeconds{"explosion", 2.0f};
};

TEST_F(AudioTest, ClipStopsPlayingAtItsEndUnlessItLoops) {
    AudioSource* once = MakeSource(&twoSeconds);
    AudioSource* looping = MakeSource(&twoSeconds, true);
    once->Play();
    looping->Play();
    Seconds(1.5);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 1.5f, 1e-4f);
    // This reaches the 2 s end exactly. The plain source stops and its time returns to 0, while
    // the looping one wraps and stands at 0.7 after the next 0.7 s.
    Seconds(0.5);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looping->isPlaying());
    Seconds(0.7);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.7f, 1e-3f);
}

TEST_F(AudioTest, DelayedPlayPauseAndPitch) {
    AudioSource* s = MakeSource(&twoSeconds);
    // A source waiting out its delay already counts as playing, but its time stays at 0 until the
    // delay is over.
    s->PlayDelayed(1.0f);
    EXPECT_TRUE(s->isPlaying());
    Seconds(1.0);
    EXPECT_NEAR(s->time(), 0.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A paused source reports that it is not playing yet keeps its position however long the pause
    // lasts.
    Seconds(5);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->UnPause();
    s->SetPitch(2.0f);
    // At pitch 2 the position moves twice as fast: 0.5 s takes it from 0.5 to 1.5. The next 0.3 s
    // would bring it to 2.1, past the end, so it stops.
    Seconds(0.5);
    EXPECT_NEAR(s->time(), 1.5f, 1e-4f);
    Seconds(0.3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsRunBesideTheClipAndListenerPauseHoldsEverything) {
    AudioClip blip("blip", 0.5f);
    AudioSource* s = MakeSource(nullptr);
    s->Play();  // no clip: nothing plays
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(&blip);
    s->PlayOneShot(&blip, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->oneShotsPlaying(), 2);
    AudioListener::SetPause(true);
    // The pause is twice as long as the 0.5 s blip, so both one-shots would have ended had the
    // listener not held them.
    Seconds(1);
    EXPECT_EQ(s->oneShotsPlaying(), 2);
    AudioListener::SetPause(false);
    Seconds(0.5);
    EXPECT_FALSE(s->isPlaying());
    AudioListener::SetVolume(0.5f);
    s->SetVolume(0.8f);
    // The listener's volume multiplies the source's own: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.4f);
}

TEST_F(AudioTest, ASourceAdvancesWheneverItHasPlaybackAfterEndsReplaysClonesAndDestruction) {
    AudioClip blip("blip", 0.5f);
    AudioSource* s = MakeSource(&twoSeconds);
    // Keeps the copies made below from starting by themselves, so that what they do follows from
    // the state they were copied in.
    s->SetPlayOnAwake(false);
    s->Play();
    Seconds(2.5);  // ran to its end
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(&blip);  // a one-shot on a stopped source sounds and ends
    Seconds(0.3);
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    Seconds(0.3);
    EXPECT_EQ(s->oneShotsPlaying(), 0);
    s->Play();  // played again after its end
    Seconds(0.5);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);

    // A copy made while the original plays goes on from the copied time; the original is not held up.
    AudioSource* copy = Instantiate(s);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, s);
    Seconds(0.5);
    // The copy began at the original's 0.5 s and both advanced by the same 0.5 s.
    EXPECT_NEAR(copy->time(), 1.0f, 1e-4f);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4f);

    // A source destroyed while it plays leaves the pass; the others go on.
    Object::DestroyImmediate(s->gameObject());
    Seconds(0.5);
    EXPECT_NEAR(copy->time(), 1.5f, 1e-4f);

    // A copy of a stopped source waits until played, then advances.
    copy->Stop();
    AudioSource* quiet = Instantiate(copy);
    Seconds(0.5);
    EXPECT_EQ(quiet->time(), 0.0f);
    EXPECT_FALSE(quiet->isPlaying());
    // Of the next 0.5 s the delay uses 0.2, which leaves the clip at 0.3.
    quiet->PlayDelayed(0.2f);
    Seconds(0.5);
    EXPECT_NEAR(quiet->time(), 0.3f, 1e-4f);
}

TEST_F(AudioTest, DisablingStopsAndContentSourceWithPlayOnAwakeStartsAtLoad) {
    WriteContent("Resources/Audio/Music/Intro.json", R"({"type": "AudioClip", "length": 3})");
    WriteContent("Resources/Audio/Mixer.json", R"({"type": "AudioMixer", "parameters": {"Volume": 0}})");
    WriteContent("Resources/Audio/Music.json",
                 R"({"type": "AudioMixerGroup", "audioMixer": {"asset": "Audio/Mixer"}})");
    WriteContent("scenes/Level.json", R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": {"asset": "Audio/Music/Intro"},
          "loop": true, "outputAudioMixerGroup": {"asset": "Audio/Music"}}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})");
    SceneManager::LoadScene("Level");
    Frames(1);
    auto sources = FindObjectsOfType<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    AudioSource* music = GameObject::Find("Music")->GetComponent<AudioSource>();
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "Intro");
    EXPECT_FLOAT_EQ(music->clip()->length(), 3.0f);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_NE(music->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");
    auto* mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    // The mixer's JSON lists no groups; the group names its mixer instead. The search accepts part
    // of a name, so "Mus" finds "Music".
    EXPECT_EQ(mixer->FindMatchingGroups("Mus"),
              std::vector<AudioMixerGroup*>{music->outputAudioMixerGroup()});
    EXPECT_FALSE(GameObject::Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
    // Disabling stops playback at once, and enabling starts it again because this source keeps
    // play-on-awake at its default, unlike the Quiet one.
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    music->SetEnabled(true);  // plays again on awake
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, SnapshotTransitionOverOneSecondIsHalfWayAfterHalfASecond) {
    AudioMixer mixer;
    mixer.m_parameters = {{"MusicVolume", 0.0f}, {"SfxVolume", 0.0f}};
    AudioMixerSnapshot main("Main", &mixer, {{"MusicVolume", 0.0f}, {"SfxVolume", 0.0f}});
    AudioMixerSnapshot pause("Pause", &mixer, {{"MusicVolume", -80.0f}});
    // Constructing a snapshot with the mixer's address is enough for the mixer to find it by name.
    EXPECT_EQ(mixer.FindSnapshot("Pause"), &pause);
    pause.TransitionTo(1.0f);
    // The blend is linear from the current value: halfway from 0 to -80 is -40.
    Seconds(0.5);
    float v = 1;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", v));
    EXPECT_NEAR(v, -40.0f, 1e-3f);
    EXPECT_NEAR(mixer.transitionProgress(), 0.5f, 1e-4f);
    ASSERT_TRUE(mixer.GetFloat("SfxVolume", v));
    EXPECT_EQ(v, 0.0f);  // not in the snapshot: kept
    // With 1.1 s gone the transition is over, and the value is compared exactly because it must
    // land on the target, not near it.
    Seconds(0.6);
    mixer.GetFloat("MusicVolume", v);
    EXPECT_EQ(v, -80.0f);
    EXPECT_EQ(mixer.currentSnapshot(), &pause);
    // A zero duration applies the values inside the call, so no frame is stepped before reading.
    main.TransitionTo(0.0f);  // at once
    mixer.GetFloat("MusicVolume", v);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(mixer.GetFloat("Unknown", v));
}

TEST_F(AudioTest, SnapshotTransitionFollowsGameTimeUnlessTheMixerRunsOnUnscaledTime) {
    AudioMixer scaled, unscaled;
    unscaled.SetUpdateMode(AudioMixerUpdateMode::UnscaledTime);
    for (AudioMixer* m : {&scaled, &unscaled}) m->m_parameters = {{"Volume", 0.0f}};
    AudioMixerSnapshot a("Pause", &scaled, {{"Volume", -10.0f}});
    AudioMixerSnapshot b("Pause", &unscaled, {{"Volume", -10.0f}});
    // With game time frozen, the default mixer stays at 0 while the unscaled one still gets half
    // of its one-second blend, from 0 to -5.
    Time::SetTimeScale(0.0f);
    a.TransitionTo(1.0f);
    b.TransitionTo(1.0f);
    Seconds(0.5);
    float va = 0, vb = 0;
    scaled.GetFloat("Volume", va);
    unscaled.GetFloat("Volume", vb);
    EXPECT_EQ(va, 0.0f);
    EXPECT_NEAR(vb, -5.0f, 1e-3f);
    Time::SetTimeScale(1.0f);
}

}  // namespace
