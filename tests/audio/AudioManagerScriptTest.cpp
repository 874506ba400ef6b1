/*
 * Drives the scene sound player through its static calls and through message events, then reads
 * the sources behind it. The static calls act on the player held in s_this, which is set when the
 * fixture activates the prepared object. Effects share a pool of three sources, music has one
 * source that fades, and ambience uses channels chosen by index. Many cases run no frames at all,
 * so clips there stay in progress until a call stops them; the music case advances time to follow
 * the fades.
 */
#include <gtest/gtest.h>

#include "audio/AudioManagerScript.h"
#include "audio/AudioServiceFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/AudioSettings.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionManagerScript.h"

using engine::AudioClip;
using engine::AudioSource;
using MM = MessageManagerScript;

/// A scene sound player with a pool of three sources, a music source and two ambient channels.
class SoundPlayerTest : public AudioServiceTest {
protected:
    void SetUp() override {
        AudioServiceTest::SetUp();
        auto* go = engine::GameObject::Create("SoundPlayer");
        // Inactive while it is being filled, because the player gathers its sources and registers
        // itself on activation and needs its fields by then.
        go->SetActive(false);
        for (int i = 0; i < 3; ++i) go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        ambient = engine::GameObject::Create("AmbientSources");
        auto* first = ambient->AddComponent<AudioSource>();
        // Loop and 0.7 are unusual enough to be recognised in the copy that the player makes of
        // this source.
        first->SetLoop(true);
        first->SetVolume(0.7f);
        first->SetPlayOnAwake(false);
        music = engine::GameObject::Create("AudioSource_Music")->AddComponent<AudioSource>();
        music->SetPlayOnAwake(false);
        player = go->AddComponent<AudioManagerScript>();
        // The order matters: a clip type selects by position in this list, so ToggleOff finds
        // toggle_off in second place.
        for (auto* c : {&button, &toggleOff, &lockWarning, &walkie}) player->AudioClips.emplace_back(c);
        player->musicClips = {&mainMenu, &inGame};
        player->ambientObject = ambient;
        // One more than the ambient object has, so the player must add a channel itself.
        player->ambientAudioSources = 2;
        player->musicSource = music;
        go->SetActive(true);
        ASSERT_EQ(AudioManagerScript::s_this.get(), player);
    }
    // A flag left at muted would keep music from starting in later cases, so the order of write,
    // read back and delete has to stay.
    void TearDown() override {
        // The flag is kept in memory when the key goes: read it back unmuted first.
        engine::PlayerPrefs::SetInt("MuteMusic", 0);
        AudioSettings::muteMusic();
        engine::PlayerPrefs::DeleteKey("MuteMusic");
        AudioServiceTest::TearDown();
    }
    AudioSource* Pool(int i) { return player->audioSources[static_cast<std::size_t>(i)].get(); }
    // Counts the effect pool alone; music and ambient sources do not show up here.
    int Playing() {
        int n = 0;
        for (auto& s : player->audioSources) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    // Members, not locals, so the clips are still alive while TearDown runs. Calls by name find
    // them under the names given here.
    AudioClip button{"button_click", 1}, toggleOff{"toggle_off", 1}, lockWarning{"target_lock_warning", 1},
        walkie{"walkie_talkie_static", 2}, mainMenu{"menu_theme", 30}, inGame{"battle_theme", 30},
        ambience{"wind", 20}, ambience2{"rain", 20};
    AudioManagerScript* player = nullptr;
    engine::GameObject* ambient = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(SoundPlayerTest, TypesAndNamesSelectClipsAndABusyPoolCutsOffTheLastSource) {
    AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::None, 1.0f);
    AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::MoneyGain, 1.0f);  // 17 of a list of 4
    EXPECT_EQ(Playing(), 0);
    AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::ToggleOff, 1.0f);
    EXPECT_EQ(Pool(0)->clip(), &toggleOff);
    EXPECT_EQ(Pool(0)->volume(), 0.5f) << "by type at 0.5 whatever is asked";
    AudioManagerScript::PlayAudioClipByName("target_lock_warning", true, 1.0f, 0.1f);
    EXPECT_EQ(Pool(1)->clip(), &lockWarning);
    EXPECT_FLOAT_EQ(Pool(1)->spatialBlend(), 0.1f);
    EXPECT_TRUE(AudioManagerScript::IsAlreadyPlayingAudioClip("target_lock_warning"));
    // Takes the third and last free source, so the next call finds the pool full.
    AudioManagerScript::PlayAudioClipByName("button_click", false, 0.4f, -1.0f);
    AudioManagerScript::PlayAudioClipByName("walkie_talkie_static", false, 0.5f, -1.0f);
    EXPECT_EQ(Pool(2)->clip(), &walkie) << "all busy: the last source is taken over";
    EXPECT_TRUE(Pool(2)->isPlaying());
    AudioManagerScript::PlayAudioClipByName("unknown", false, 0.5f, -1.0f);
    EXPECT_FALSE(Pool(2)->isPlaying()) << "the taken source was stopped before the name failed";

    AudioManagerScript::StopAudioClipByName("target_lock_warning");
    EXPECT_FALSE(Pool(1)->isPlaying());
    // The flag was set when the warning started. Clearing it keeps the next one-shot on this
    // source from repeating.
    EXPECT_FALSE(Pool(1)->loop());
}

TEST_F(SoundPlayerTest, SoundOffSilencesEffectsButNotMusicUnlessTheStoredMuteSaysSo) {
    Settings().SetSfxEnabled(false);
    AudioManagerScript::PlayAudioClipByName("button_click", false, 0.5f, -1.0f);
    EXPECT_EQ(Playing(), 0);
    AudioManagerScript::PlayMusic(MusicTypes::MainMenu, 1.0f);
    EXPECT_EQ(music->clip(), &mainMenu);
    EXPECT_TRUE(music->isPlaying());
    // Stopped first, so that a silent source after the next call means the music was not started.
    // The stored value is read during that call, as nothing else reads it in between.
    AudioManagerScript::StopMusic();
    engine::PlayerPrefs::SetInt("MuteMusic", 1);
    AudioManagerScript::PlayMusic(MusicTypes::MainMenu, 1.0f);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundPlayerTest, MusicOfThePlayingClipIsRaisedToTwoTenthsButNeverLoweredOrRestarted) {
    AudioManagerScript::PlayMusic(MusicTypes::MainMenu, 1.0f);
    EXPECT_EQ(music->volume(), 0.0f) << "fades in from silence";
    // The fade ends at 0.2 although 1.0 was asked for.
    Seconds(0.5);
    EXPECT_NEAR(music->volume(), 0.2f, 0.02f);
    // Below 0.2, so the repeated request lifts it to 0.2; the later 0.5 is above and stays.
    music->SetVolume(0.1f);
    const float at = music->time();
    AudioManagerScript::PlayMusic(MusicTypes::MainMenu, 1.0f);
    EXPECT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(music->time(), at) << "not restarted";
    music->SetVolume(0.5f);
    AudioManagerScript::PlayMusic(MusicTypes::MainMenu, 1.0f);
    EXPECT_EQ(music->volume(), 0.5f);

    MM::PlayMusicClip(MusicTypes::InGame);  // another clip: fade out, then the new one fades in
    // Measured from the request: at 0.3 s the old clip is still fading, at 0.8 s the new one is in
    // place, and at 1.3 s it has reached 0.2.
    Seconds(0.3);
    EXPECT_EQ(music->clip(), &mainMenu) << "still fading out from 0.5";
    Seconds(0.5);
    EXPECT_EQ(music->clip(), &inGame);
    Seconds(0.5);
    EXPECT_NEAR(music->volume(), 0.2f, 0.02f);
    // Set by hand, so the check after the stop can tell a kept flag from one that was never on.
    music->SetLoop(true);
    MM::StopMusicEvent();
    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_TRUE(music->loop()) << "a music holder keeps its loop flag";
}

TEST_F(SoundPlayerTest, AmbientChannelsAreTopUpCopiesAndABadChannelIsLoggedNotPlayed) {
    ASSERT_EQ(player->ambientSources.size(), 2u);
    EXPECT_TRUE(player->ambientSources[1]->loop()) << "copied from the first ambient source";
    EXPECT_FLOAT_EQ(player->ambientSources[1]->volume(), 0.7f);
    AudioManagerScript::PlayAmbient(&ambience, 1, 0.3f);
    EXPECT_EQ(player->ambientSources[1]->clip(), &ambience);
    // Stop leaves the clip on the source, and the next call compares clips, not playback, so it
    // starts nothing.
    player->ambientSources[1]->Stop();
    AudioManagerScript::PlayAmbient(&ambience, 1, 0.3f);
    EXPECT_FALSE(player->ambientSources[1]->isPlaying()) << "the channel already holds the clip";
    // Two channels make 0 and 1 valid. 2 and -1 lie just outside on either side; both are logged,
    // and neither falls back to channel 0.
    AudioManagerScript::PlayAmbient(&ambience2, 2, 0.3f);
    AudioManagerScript::PlayAmbient(&ambience2, -1, 0.3f);
    EXPECT_EQ(CountLogged("no ambient channel"), 2);
    EXPECT_NE(player->ambientSources[0]->clip(), &ambience2);

    AudioManagerScript::StopAllSfx();
    EXPECT_EQ(player->ambientSources[1]->clip(), nullptr);
    EXPECT_TRUE(player->ambientSources[1]->loop()) << "an ambient holder keeps its loop flag";
}

TEST_F(SoundPlayerTest, APauseClearsTheLoopingLockWarningForGoodAndOneShotsRunOn) {
    AudioManagerScript::PlayAudioClipByName("target_lock_warning", true, 1.0f, 0.1f);
    AudioManagerScript::PlayAudioClipByName("walkie_talkie_static", false, 0.5f, -1.0f);
    // The event reaches the player through its subscription. Source 0 loops and is emptied; source
    // 1 plays a one-shot and is left to finish.
    MM::PauseGameEvent();
    EXPECT_FALSE(Pool(0)->isPlaying());
    EXPECT_EQ(Pool(0)->clip(), nullptr);
    EXPECT_FALSE(Pool(0)->loop());
    EXPECT_TRUE(Pool(1)->isPlaying());
    MM::UnPauseGameEvent();
    EXPECT_FALSE(Pool(0)->isPlaying()) << "un-pausing does not bring it back";

    // The end of a mission clears loops as well. Started by type, the sound is found by its clip
    // name.
    AudioManagerScript::PlayAudioClipLooping(MenuAudioClipTypes::Button);
    MM::MissionEndEvent(MissionManagerScript::MissionState::Completed);
    EXPECT_FALSE(AudioManagerScript::IsAlreadyPlayingAudioClip("button_click"));
}

TEST_F(SoundPlayerTest, OnlyTheFirstPlayerIsReachedStaticallyAndAGoneOneIsNone) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<AudioManagerScript>();
    // The later player does not take over the static reference.
    EXPECT_EQ(AudioManagerScript::s_this.get(), player);
    EXPECT_NE(second, nullptr);
    // Destroyed at once, with no frame needed. The second player is alive but is not promoted, so
    // static calls find none; the pointer in player must not be used from here on.
    engine::Object::DestroyImmediate(player->gameObject());
    AudioManagerScript::PlayAudioClipByName("button_click", false, 0.5f, -1.0f);  // nothing reachable
    EXPECT_EQ(AudioManagerScript::s_this.get(), nullptr);
    // A handler that was still subscribed would run on a destroyed object here.
    MM::PauseGameEvent();  // the destroyed player unsubscribed
}
