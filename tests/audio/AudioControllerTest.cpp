/*
 * Runs the audio service against small JSON clip files and clips built in place, then reads back
 * which source holds which clip, at what volume and position. Music cases go through MusicTest,
 * which writes the clip sets before the body runs; the others use the plain fixture. The usual
 * path is to fill a clip table, start a play call or a coroutine, advance simulated time with
 * Seconds and inspect the sources. A coroutine's first step runs at once and the rest needs
 * frames, so the order of calls and waits is part of what is checked.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/AudioServiceFixture.h"
#include "audio/LevelMusicClips.h"
#include "audio/MenuAudioClips.h"
#include "audio/MusicTriggerLevelBased.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionVOManager.h"
#include "pvp/PVPLevelMusicClips.h"

using engine::AudioClip;

namespace {

/// A menu set with a 4 s intro and a 10 s action loop, and the stingers.
constexpr const char* kMenuSet = R"({"type": "LevelMusicClips",
    "IntroMusic": {"asset": "Clips/menu_intro"}, "ActionMusic": {"asset": "Clips/menu_action"},
    "WinMusic": {"asset": "Clips/win"}})";

}  // namespace

// The clip lengths set the timing the bodies count on: the menu intro lasts 4 s, so its action
// loop is due at 4 s. There is deliberately a set for the menu, PVELA, PvP and tutorial kinds but
// none for PVEHA, because one case loads that kind to get an empty table.
class MusicTest : public AudioServiceTest {
protected:
    void SetUp() override {
        // The base step comes first because it builds the service whose sources and tables the
        // bodies use.
        AudioServiceTest::SetUp();
        WriteContent("Resources/Clips/menu_intro.json", R"({"type": "AudioClip", "length": 4})");
        WriteContent("Resources/Clips/menu_action.json", R"({"type": "AudioClip", "length": 10})");
        WriteContent("Resources/Clips/win.json", R"({"type": "AudioClip", "length": 3})");
        WriteContent("Resources/Clips/level_intro.json", R"({"type": "AudioClip", "length": 2})");
        WriteContent("Resources/Clips/level_action.json", R"({"type": "AudioClip", "length": 8})");
        WriteContent("Resources/Clips/pvp_intro.json", R"({"type": "AudioClip", "length": 2})");
        WriteContent("Resources/Clips/ftue_intro.json", R"({"type": "AudioClip", "length": 2})");
        WriteContent("Resources/AudioSO/Music/LevelMusicMenu.json", kMenuSet);
        WriteContent("Resources/AudioSO/Music/LevelMusicPVELA.json",
                     R"({"type": "LevelMusicClips", "IntroMusic": {"asset": "Clips/level_intro"},
                         "ActionMusic": {"asset": "Clips/level_action"}})");
        WriteContent("Resources/AudioSO/Music/LevelMusicPVP.json",
                     R"({"type": "PVPLevelMusicClips", "IntroMusicHA": {"asset": "Clips/pvp_intro"}})");
        // Same type and same field as the PvP set, so both end up under the key intro_MusicPvPHA.
        // The clip name is the one thing that tells which of the two is loaded.
        WriteContent("Resources/AudioSO/Music/LevelMusicFTUECinematic.json",
                     R"({"type": "PVPLevelMusicClips", "IntroMusicHA": {"asset": "Clips/ftue_intro"}})");
    }
    // Looks up with find, so asking for a key does not add it to the table and later size or count
    // checks stay valid. A missing key and a null clip give the same result.
    std::string IntroKeyClip(const char* key) {
        auto it = service->LevelMusicAudioDict.find(key);
        return it == service->LevelMusicAudioDict.end() || !it->second ? "" : it->second->name();
    }
};

TEST_F(MusicTest, WinStingerNeedsTheMusicSettingAndAnUnknownKeyStopsTheIntroAndFadesTheActionOut) {
    service->LoadMenuMusic();
    service->StartCoroutine(service->PlayLevelMusic());
    // 4 s of intro plus 1 s of the 10 s action loop.
    Seconds(5.0);  // intro over, action looping
    ASSERT_TRUE(Action()->isPlaying());
    // The intro has ended by now. Without this restart the later check that an unknown key stops
    // it would pass for a source that was already silent.
    Intro()->Play();  // the intro source playing again, as after a stinger

    Settings().SetMusicEnabled(false);
    // The key exists in the menu set, so the music setting alone can be what refuses it.
    EXPECT_FALSE(service->PlayMusic("win_Music", false));
    EXPECT_EQ(Intro()->clip()->name(), "menu_intro") << "music off: nothing changes";
    EXPECT_TRUE(Intro()->isPlaying());

    Settings().SetMusicEnabled(true);
    EXPECT_FALSE(service->PlayMusic("no_such_key", false));
    EXPECT_FALSE(Intro()->isPlaying());
    // Half of the fade: a linear run from 1 to 0 that reads 0.5 after 0.375 s takes about 0.75 s.
    // The next wait brings the total to 0.875 s, past the end, which is why zero is then compared
    // exactly.
    Seconds(0.375);
    EXPECT_NEAR(Action()->volume(), 0.5f, 0.05f);
    Seconds(0.5);
    EXPECT_EQ(Action()->volume(), 0.0f);
    EXPECT_TRUE(Action()->isPlaying()) << "faded out, not stopped";

    // The result is false here too although the stinger starts, so the state of the sources, not
    // the return value, shows what happened.
    EXPECT_FALSE(service->PlayMusic("win_Music", false));
    EXPECT_EQ(Intro()->clip()->name(), "win");
    EXPECT_TRUE(Intro()->isPlaying());
    EXPECT_FALSE(Intro()->loop());
}

TEST_F(MusicTest, LevelMusicStartsTheLoopAfterTheIntroAndASecondCallLeavesBothSources) {
    service->LoadMenuMusic();
    service->StartCoroutine(service->PlayLevelMusic());
    EXPECT_TRUE(Intro()->isPlaying());
    EXPECT_FALSE(Intro()->loop());
    EXPECT_TRUE(Action()->loop());
    Seconds(3.9);
    EXPECT_EQ(Action()->time(), 0.0f) << "waits the intro's 4 s";
    // 3.9 + 0.6 = 4.5 s in all, so the loop that began at 4 s stands near 0.5 s. The tolerance
    // covers the frames at which the wait ends.
    Seconds(0.6);
    EXPECT_NEAR(Action()->time(), 0.5f, 0.05f);
    // A source that played a non-looping clip to its end reads position 0 again.
    EXPECT_NEAR(Intro()->time(), 0.0f, 1e-6f);
    EXPECT_FALSE(Intro()->isPlaying());

    Seconds(1.0);
    // The second call leaves the sources alone when both are playing, and the intro ended long
    // ago, so it has to be started by hand.
    Intro()->Play();  // both playing now
    Seconds(0.5);
    const float introAt = Intro()->time(), actionAt = Action()->time();
    service->StartCoroutine(service->PlayLevelMusic());
    // No frame runs between reading the positions and these checks, so an exact comparison is
    // right: a restart would show as 0.
    EXPECT_EQ(Intro()->time(), introAt) << "same names, both playing: untouched";
    EXPECT_EQ(Action()->time(), actionAt);
}

// With two sources the choice runs 0, 1, 0: nothing plays, so a goes to 0; 0 is the last playing,
// so b goes to 1; 1 is the last playing, so c wraps to 0 and replaces a.
TEST_F(MusicTest, RoundRobinUsesTheSourceAfterTheLastPlayingOneAndWraps) {
    AudioClip a("a", 5), b("b", 5), c("c", 5);
    service->PlayMusic(&a, true);
    EXPECT_EQ(Intro()->clip(), &a) << "none playing: source 0";
    // Prepares the last step, where the same source is chosen again and must not play the new clip
    // at 0.05.
    Intro()->SetVolume(0.05f);
    service->PlayMusic(&b, true);
    EXPECT_EQ(Action()->clip(), &b);
    EXPECT_TRUE(Intro()->isPlaying()) << "looping: the others keep playing";
    service->PlayMusic(&c, false);
    EXPECT_EQ(Intro()->clip(), &c) << "after the last source: back to 0";
    EXPECT_EQ(Intro()->volume(), 1.0f) << "a nearly silent target is raised";
    EXPECT_FALSE(Action()->isPlaying()) << "not looping: the others stop";
}

TEST_F(MusicTest, EachSetLoadsOnceByItsOwnMarkAndTheTutorialSetNoLongerHidesThePvPSet) {
    service->LoadPVPMusic();
    EXPECT_EQ(service->LoadedMusicType, MusicType::PVPLevelMusic);
    EXPECT_EQ(IntroKeyClip("intro_MusicPvPHA"), "pvp_intro");
    // Replaces the PvP intro under the same key. If this load left the PvP mark in place, the next
    // LoadPVPMusic would take its set for loaded, skip it, and leave ftue_intro in the table.
    service->LoadFTUEMusic();
    EXPECT_EQ(IntroKeyClip("intro_MusicPvPHA"), "ftue_intro");
    service->LoadPVPMusic();
    EXPECT_EQ(IntroKeyClip("intro_MusicPvPHA"), "pvp_intro")
        << "a PvP match after the tutorial has its own music";
    EXPECT_EQ(service->LoadedMusicType, MusicType::PVPLevelMusic);

    // A null clip must add no entry; the count of x below confirms it.
    service->AddLevelMusic(nullptr, "x");
    service->AddLevelMusic(Intro()->clip(), "");
    service->LoadPVPMusic();  // mark current: skipped, the table stays as it is
    // Removing the entry by hand makes the skip visible: a load that really ran would bring
    // pvp_intro back.
    service->LevelMusicAudioDict.erase("intro_MusicPvPHA");
    service->LoadPVPMusic();
    EXPECT_EQ(IntroKeyClip("intro_MusicPvPHA"), "");
    EXPECT_EQ(service->LevelMusicAudioDict.count("x"), 0u);

    service->LoadPVEHAMusic();  // no such asset: an empty table, the mark still set
    EXPECT_TRUE(service->LevelMusicAudioDict.empty());
    EXPECT_EQ(service->LoadedMusicType, MusicType::PVEHALevelMusic);
}

TEST_F(MusicTest, FadeOverNoTimeSetsTheEndVolumeAtOnceAndAFadeFollowsGameTime) {
    // No frame runs before the check, so the end volume has to be set in the coroutine's first
    // step. A negative duration is handled like zero.
    service->StartCoroutine(service->Fade(Intro(), 1.0f, 0.25f, 0.0f));
    EXPECT_EQ(Intro()->volume(), 0.25f);
    service->StartCoroutine(service->Fade(Intro(), 1.0f, 0.0f, -1.0f));
    EXPECT_EQ(Intro()->volume(), 0.0f);

    service->StartCoroutine(service->Fade(Action(), 0.0f, 1.0f, 1.0f));
    engine::Time::SetTimeScale(0.0f);
    // Frames still run during these 2 s, twice the length of the fade, but scaled time adds
    // nothing.
    Seconds(2.0);
    EXPECT_EQ(Action()->volume(), 0.0f) << "stopped game time: no progress";
    // The scale is static state, so it is put back here; the fade also needs it to go on. From
    // this point 0.5 s gives half volume and 1.1 s in total passes the end.
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_NEAR(Action()->volume(), 0.5f, 0.05f);
    Seconds(0.6);
    EXPECT_EQ(Action()->volume(), 1.0f);
}

TEST_F(MusicTest, PvPAltitudeSwitchFadesOutTheActionThenFadesTheNewIntroIn) {
    AudioClip haIntro("ha_intro", 2), haAction("ha_action", 8), laIntro("la_intro", 2),
        laAction("la_action", 8);
    service->AddLevelMusic(&haIntro, "intro_MusicPvPHA");
    service->AddLevelMusic(&haAction, "action_MusicPvPHA");
    service->AddLevelMusic(&laIntro, "intro_MusicPvPLA");
    service->AddLevelMusic(&laAction, "action_MusicPvPLA");
    service->StartCoroutine(service->PlayPVPLevelMusic());
    // Past the 2 s intro, so the action loop is sounding and there is something to fade out.
    Seconds(3.0);
    ASSERT_EQ(Action()->clip(), &haAction);
    // The switch runs as a coroutine of another object, so its progress is tied to that host and
    // not to the service.
    auto* host = engine::GameObject::Create("PauseMenu")->AddComponent<MusicTriggerLevelBased>();
    host->StartCoroutine(service->PlayPVPLevelMusicLA(false));
    // 0.6 s falls after the clips were exchanged at silence, and 1.2 s in total falls after the
    // new intro has faded in.
    Seconds(0.6);
    EXPECT_EQ(Intro()->clip(), &laIntro);
    EXPECT_EQ(Action()->clip(), &laAction);
    EXPECT_EQ(Action()->volume(), 0.0f) << "faded out in the first half, left there";
    Seconds(0.6);
    EXPECT_EQ(Intro()->volume(), 1.0f);

    host->StartCoroutine(service->PlayPVPLevelMusicHA(true));  // skip the intro: the action fades in
    Seconds(1.2);
    EXPECT_EQ(Action()->clip(), &haAction);
    // The previous switch left this source at 0, so full volume shows that the fade-in ran on it.
    EXPECT_EQ(Action()->volume(), 1.0f);
}

TEST_F(AudioServiceTest, InterfacePoolDropsWhenBusyAndStopsByNameOrAll) {
    AudioClip click("button_click", 1), popup("popup", 1);
    service->AddUIAudioClip(&click, click.name());
    service->AddUIAudioClip(&popup, popup.name());
    service->PlayUISound("button_click", false);
    service->PlayUISound("popup", true);
    service->PlayUISound("unknown", false);
    // The unknown name claimed no source: button_click holds 0, popup holds 1, and 2 is still
    // free.
    EXPECT_EQ(service->GetFreeUIAudioSourceIndex(), 2);
    service->PlayUISound("button_click", false);
    // -1 means that all three sources are busy.
    EXPECT_EQ(service->GetFreeUIAudioSourceIndex(), -1);
    AudioClip extra("extra", 1);
    service->PlayUISound(&extra, false);  // dropped: no stealing
    for (int i = 0; i < 3; ++i) EXPECT_NE(UI(i)->clip(), &extra);

    // The clip is on sources 0 and 2 at this point, so a stop by name has to go through the whole
    // pool and not end at the first match.
    service->StopUISound("button_click");
    EXPECT_FALSE(UI(0)->isPlaying());
    EXPECT_TRUE(UI(1)->isPlaying());
    EXPECT_FALSE(UI(2)->isPlaying());
    service->PlayUISound("button_click", false);
    service->StopUISound("");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(UI(i)->isPlaying());

    Settings().SetSfxEnabled(false);
    service->PlayUISound("popup", false);
    EXPECT_EQ(service->GetFreeUIAudioSourceIndex(), 0) << "the name form obeys the sound setting";
    service->PlayUISound(&popup, false);
    EXPECT_EQ(service->GetFreeUIAudioSourceIndex(), 1) << "the clip form does not";
}

TEST_F(AudioServiceTest, MenuSetReplacesTheTableUnderClipNames) {
    WriteContent("Resources/Clips/a.json", R"({"type": "AudioClip", "length": 1})");
    // The null entry checks that a gap in the list is skipped: two entries give a table of one.
    WriteContent("Resources/AudioSO/UISound/menuclips.json",
                 R"({"type": "MenuAudioClips", "audioclips": [{"asset": "Clips/a"}, null]})");
    AudioClip old("old", 1);
    // An entry from before the load; it has to disappear, since the set replaces the table and is
    // not merged into it.
    service->AddUIAudioClip(&old, "old");
    service->LoadUISounds();
    ASSERT_EQ(service->UIAudioDict.size(), 1u);
    EXPECT_EQ(service->UIAudioDict.count("a"), 1u);
    service->ClearMenuAudio(false);
    EXPECT_TRUE(service->UIAudioDict.empty());
}

TEST_F(AudioServiceTest, StopAllSfxStopsEveryOtherSourceOfTheSceneButVoiceMusicAndInterface) {
    // 30 s long and no frames run here, so a source that is silent at a check was stopped by a
    // call and did not run out.
    AudioClip clip("c", 30);
    // Neither owned by the service nor routed to a group, so StopAllSFX can reach it only by
    // searching the scene.
    auto* other = Routed(engine::GameObject::Create("Explosion"), nullptr);
    for (Source* s :
         {Intro(), UI(0), service->VOAudioSource.get(), service->WeaponAudioSource.get(), other}) {
        s->SetClip(&clip);
        s->Play();
    }
    service->StopAllSFX();
    EXPECT_TRUE(Intro()->isPlaying());
    EXPECT_TRUE(UI(0)->isPlaying());
    EXPECT_TRUE(service->VOAudioSource->isPlaying());
    EXPECT_FALSE(service->WeaponAudioSource->isPlaying());
    EXPECT_FALSE(other->isPlaying());

    // Given a clip but never played. ResumeAllMusic therefore starts scene sources of the music
    // group whether or not they were playing before.
    auto* sceneMusic = Routed(engine::GameObject::Create("LevelMusic"), &musicGroup);
    sceneMusic->SetClip(&clip);
    service->StopAllMusic();
    EXPECT_FALSE(Intro()->isPlaying());
    service->ResumeAllMusic();
    EXPECT_TRUE(sceneMusic->isPlaying());
    EXPECT_FALSE(Intro()->isPlaying()) << "the service's own music holder is left alone";
}

TEST_F(AudioServiceTest, SnapshotsMoveOverHalfASecondAndRoutingFollowsTheAltitude) {
    service->PauseAudio();
    // Halfway through a move from 0 to -80 in 0.5 s. One frame of 1/60 s changes the value by
    // about 2.7, which the tolerance of 3 allows for.
    Seconds(0.25);
    float v = 0;
    master.GetFloat("Volume", v);
    EXPECT_NEAR(v, -40.0f, 3.0f);
    Seconds(0.3);
    master.GetFloat("Volume", v);
    EXPECT_EQ(v, -80.0f);
    service->SwitchToFTUESnapShot();
    master.GetFloat("Volume", v);
    EXPECT_EQ(v, -10.0f) << "at once";
    Frames(1);
    EXPECT_EQ(sfxMixer.outputAudioMixerGroup(), &sfxGroup) << "routed to the normal group when started";
    // The two modes are set to opposite altitudes to show that effects and voice are routed
    // independently, each through the output group of its own mixer.
    service->SetSFXHAMode();
    service->SetVOLAMode();
    EXPECT_EQ(sfxMixer.outputAudioMixerGroup(), &haGroup);
    EXPECT_EQ(voMixer.outputAudioMixerGroup(), &laGroup);
    service->ResetVOMode();
    EXPECT_EQ(voMixer.outputAudioMixerGroup(), &voGroup);
}

TEST_F(AudioServiceTest, ASecondServiceDestroysItsOwnObject) {
    auto* copy = engine::GameObject::Create("AudioController2");
    copy->AddComponent<AudioController>();
    // The duplicate is looked for after a frame, which gives its destruction time to take effect.
    Frames(1);
    EXPECT_EQ(AudioController::Instance(), service);
    EXPECT_EQ(engine::GameObject::Find("AudioController2"), nullptr);
    // No voice line has been played for this event, and -1 stands for that, since 0 is a valid
    // index.
    EXPECT_EQ(service->GetLastPlayedIndexforVOEvent(MissionVOManager::VOEvent::CarrierShip_destroyed), -1);
}

TEST_F(AudioServiceTest, WeaponStartThenLoopAndAStopDuringTheStartClipCancelsTheLoop) {
    AudioClip start("start", 0.5f), loop("loop", 1.0f);
    auto* host = engine::GameObject::Create("Gun")->AddComponent<MusicTriggerLevelBased>();
    host->StartCoroutine(
        service->PlayWeaponAudio(engine::Ref<AudioClip>(&start), engine::Ref<AudioClip>(&loop)));
    Source* weapon = service->WeaponAudioSource.get();
    EXPECT_EQ(weapon->clip(), &start);
    // Just past the 0.5 s start clip, when the loop takes over the same source.
    Seconds(0.6);
    EXPECT_EQ(weapon->clip(), &loop);
    EXPECT_TRUE(weapon->loop());

    host->StartCoroutine(
        service->PlayWeaponAudio(engine::Ref<AudioClip>(&start), engine::Ref<AudioClip>(&loop)));
    // 0.2 s into the 0.5 s start clip. The coroutine is still waiting, so the stop has to be
    // noticed when it wakes; the next 0.5 s goes beyond the moment the loop would have begun.
    Seconds(0.2);
    service->StopWeaponAudio();
    Seconds(0.5);
    EXPECT_EQ(weapon->clip(), nullptr) << "stopped during its start clip: no loop afterwards";
    EXPECT_FALSE(weapon->isPlaying());
}

TEST_F(MusicTest, LoadingSceneLoadsTheTargetsSetAndALevelsOwnSetReplacesItUntilTheMenuReloadsItsSet) {
    // Put on the service's own object so that it is kept across the scene loads below together
    // with it.
    service->gameObject()->AddComponent<MusicTriggerLevelBased>();
    WriteContent("scenes/loading.json", R"({"objects": [{"name": "LoadingScreen",
        "components": [{"type": "LoadingScreen"}]}]})");
    WriteContent("Resources/Clips/scene_intro.json", R"({"type": "AudioClip", "length": 2})");
    WriteContent("Resources/Sets/SceneMusic.json",
                 R"({"type": "LevelMusicClips", "IntroMusic": {"asset": "Clips/scene_intro"}})");
    WriteContent("scenes/Level1.json", R"({"objects": [{"name": "LevelAudio",
        "components": [{"type": "LevelAudioManager", "LevelMusic": {"asset": "Sets/SceneMusic"}}]}]})");
    WriteContent("scenes/Level2.json", R"({"objects": [{"name": "Empty"}]})");

    // The loading scene gets its target from this key, and the target decides which set is loaded:
    // Level1 gives the PVELA set, MainUI the menu set.
    engine::PlayerPrefs::SetString("NextLevelToLoad", "Level1");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("loading", engine::LoadSceneMode::Single));
    EXPECT_EQ(service->LoadedMusicType, MusicType::PVELALevelMusic);
    EXPECT_FALSE(Intro()->isPlaying()) << "a level's music waits for the level";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level1", engine::LoadSceneMode::Single));
    ASSERT_EQ(AudioController::Instance(), service) << "kept across scenes";
    ASSERT_NE(Intro()->clip(), nullptr);
    EXPECT_EQ(Intro()->clip()->name(), "scene_intro") << "the scene's own set, not the loaded one";
    // The scene's set has no action clip, and level_action from the set loaded earlier must not
    // remain in its place.
    EXPECT_EQ(Action()->clip(), nullptr);
    // The scene's set replaced the table without changing the mark. That is why the next level of
    // this kind skips its load and still finds scene_intro.
    EXPECT_EQ(service->LoadedMusicType, MusicType::PVELALevelMusic);

    // Another level of the same kind: the mark is current, so the scene's music stays in the table.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("loading", engine::LoadSceneMode::Single));
    EXPECT_EQ(Intro()->clip(), nullptr) << "the loading scene stops and empties the music sources";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level2", engine::LoadSceneMode::Single));
    EXPECT_EQ(Intro()->clip()->name(), "scene_intro");

    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("loading", engine::LoadSceneMode::Single));
    // The kind differs from the mark now, so the table is really reloaded and the scene's clips
    // go.
    EXPECT_EQ(service->LoadedMusicType, MusicType::MenuMusic);
    ASSERT_NE(Intro()->clip(), nullptr);
    EXPECT_EQ(Intro()->clip()->name(), "menu_intro") << "the menu music starts during loading";
    EXPECT_TRUE(Intro()->isPlaying());
    EXPECT_EQ(Action()->clip()->name(), "menu_action");
    // Preferences are shared beyond this case, so the key is removed for the ones that follow.
    engine::PlayerPrefs::DeleteKey("NextLevelToLoad");
}

TEST_F(MusicTest, TheTriggerPlaysThePvPSetInAMatchAndNothingWithMusicOff) {
    service->gameObject()->AddComponent<MusicTriggerLevelBased>();
    WriteContent("scenes/Match.json", R"({"objects": [{"name": "Empty"}]})");
    service->LoadPVPMusic();
    // Called for its effect: it creates the game object, and game is null until then.
    Settings();
    game->SetIsPVP(true);
    Settings().SetMusicEnabled(false);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Match", engine::LoadSceneMode::Single));
    EXPECT_EQ(Intro()->clip(), nullptr);
    Settings().SetMusicEnabled(true);
    // The same scene again with just the setting changed, so the setting accounts for the
    // difference.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Match", engine::LoadSceneMode::Single));
    ASSERT_NE(Intro()->clip(), nullptr);
    EXPECT_EQ(Intro()->clip()->name(), "pvp_intro");
}
