/*
 * Loads the project's real audio assets and scenes and checks that sounds requested by path, type
 * or name exist and reach a source. The scene tests follow two routes: a scene's scripts hand
 * sounds to the audio service, which outlives the scene, or the level's own player, reached
 * through AudioManagerScript::s_this, plays them. The tests raise game events or call the players
 * directly, then read the clip, volume or loop flag of the source concerned. The selected mission
 * is set before a scene loads, and at least a frame passes before its sounds are judged.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManagerScript.h"
#include "audio/AudioServiceFixture.h"
#include "audio/FTUEVOClips.h"
#include "audio/LevelMusicClips.h"
#include "audio/MenuAudioClips.h"
#include "audio/VOAudioClips.h"
#include "audio/WeaponsAudioClips.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "pvp/PVPLevelMusicClips.h"

using engine::AudioClip;
using MM = MessageManagerScript;

/// The built-in sound sets and the sample level's sound player.
class SampleAudioContentTest : public AudioServiceTest {
protected:
    // The base class sets up first, so the roots set here are the ones the tests load from. They
    // point into the asset folder that the build passes in as HOVREN_ASSETS_DIR, so a renamed or
    // missing asset shows up as a failure here.
    void SetUp() override {
        AudioServiceTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    }
    // A failing ASSERT leaves this helper but not the calling test. A null clip is thus reported
    // without its length being read, and the caller goes on to its next clip.
    static void ExpectClip(const engine::Ref<AudioClip>& clip, const std::string& what) {
        ASSERT_TRUE(clip) << what;
        EXPECT_GT(clip->length(), 0.0f) << what;
    }
};

TEST_F(SampleAudioContentTest, EverySetLoadsWithNamedClipsOfALength) {
    for (const char* path :
         {"AudioSO/Music/LevelMusicMenu", "AudioSO/Music/LevelMusicPVELA", "AudioSO/Music/LevelMusicPVEHA"}) {
        auto* set = engine::Resources::Load<LevelMusicClips>(path);
        ASSERT_NE(set, nullptr) << path;
        // The list holds pointers to the set's members, so all six go through one loop without
        // copying a reference.
        for (const auto* c : {&set->IntroMusic, &set->ActionMusic, &set->WinEndVO, &set->LostEndVO,
                              &set->WinMusic, &set->LostMusic})
            ExpectClip(*c, path);
    }
    for (const char* path : {"AudioSO/Music/LevelMusicPVP", "AudioSO/Music/LevelMusicFTUECinematic"}) {
        auto* set = engine::Resources::Load<PVPLevelMusicClips>(path);
        ASSERT_NE(set, nullptr) << path;
        ExpectClip(set->IntroMusicHA, path);
        ExpectClip(set->ActionMusicLA, path);
    }
    auto* menu = engine::Resources::Load<MenuAudioClips>("AudioSO/UISound/menuclips");
    ASSERT_NE(menu, nullptr);
    // Checked on its own because the loop below would pass over an empty list without testing a
    // single clip.
    EXPECT_FALSE(menu->audioclips.empty());
    for (const auto& c : menu->audioclips) ExpectClip(c, "menu clip");
    auto* voice = engine::Resources::Load<VOAudioClips>("AudioSO/VO/MissionVO");
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->audioclips.empty());
    auto* ftue = engine::Resources::Load<FTUEVOClips>("AudioSO/FTUE_VO/FTUEVoClips");
    ASSERT_NE(ftue, nullptr);
    for (const auto& e : ftue->m_allFtueVoClips) ExpectClip(e.m_voClip, "tutorial line");
    auto* gun = engine::Resources::Load<WeaponsAudioClips>("AudioSO/Weapons/PlayerWeapon_MachineGun");
    ASSERT_NE(gun, nullptr);
    ExpectClip(gun->FireLoopClip, "machine gun loop");

    // Fills the dictionary the service uses to look up interface sounds by name, such as the
    // "button_click" that the scene test further down asks for.
    service->LoadUISounds();
    EXPECT_EQ(service->UIAudioDict.count("button_click"), 1u);
    // The menu set has to be loaded before the coroutine starts. No frame passes between the start
    // and the check of the intro source, so the coroutine must begin the music in its first step,
    // before it first waits.
    service->LoadMenuMusic();
    service->StartCoroutine(service->PlayLevelMusic());
    EXPECT_TRUE(Intro()->isPlaying());
    EXPECT_TRUE(Logged("music set AudioSO/Music/LevelMusicMenu loaded"));
}

TEST_F(SampleAudioContentTest, TheSampleLevelsSoundPlayerAndMachineGunSoundsWork) {
    Settings();
    auto* gm = game;
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CombatTestLevel", engine::LoadSceneMode::Single));
    ASSERT_NE(AudioManagerScript::s_this.get(), nullptr);
    auto* gun = engine::GameObject::Find("PlayerWeapon_MachineGun");
    ASSERT_NE(gun, nullptr);
    // Gives the components of the new scene a frame to start, so that the weapon's sound component
    // is ready when the event comes.
    Frames(1);
    // Raising the list by hand takes the place of a real shot. The sound travels from the weapon's
    // event list to the service's one weapon source, not to a source on the gun.
    gun->GetComponent<WeaponScript>()->WeaponFiredEventList.Raise(gun);
    ASSERT_NE(service->WeaponAudioSource->clip(), nullptr);
    EXPECT_EQ(service->WeaponAudioSource->clip()->name(), "machinegun_start");

    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The state has to be in place before the progression event, which makes the tutorial play its
    // transition clip at once, without a frame in between.
    tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(200);
    MM::TutorialProgressionEvent();
    EXPECT_TRUE(AudioManagerScript::IsAlreadyPlayingAudioClip(AudioManagerScript::CLIP_NAME_LA_TRANSITION));
}

// Nothing else loads the interface sounds: the menu a fresh start opens and each campaign level hand them to
// the service, which keeps them across scenes.
TEST_F(SampleAudioContentTest, TheMenuAndACampaignLevelHandTheInterfaceSoundsToTheService) {
    Settings();
    game->m_CurrentSelectedMission = std::make_shared<MissionData>();
    // Reports whether a click really sounds. The three interface sources are stopped first so that
    // a click left over from an earlier call can't count, and all three are searched because the
    // service may pick any of them.
    auto clickPlays = [this] {
        for (int i = 0; i < 3; ++i) UI(i)->Stop();
        service->PlayUISound("button_click", false);
        for (int i = 0; i < 3; ++i)
            if (UI(i)->isPlaying() && UI(i)->clip() && UI(i)->clip()->name() == "button_click") return true;
        return false;
    };
    for (const char* scene : {"MainUI", "T1_C1_P1_HA_Annihilate"}) {
        // Empties the service before each scene. Without this the sounds handed over by the first
        // scene would still be there and the second would pass without supplying its own; the
        // check that follows proves the service is empty.
        service->ClearMenuAudio(true);
        EXPECT_FALSE(clickPlays()) << "no interface set before " << scene;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single)) << scene;
        Frames(1);
        EXPECT_TRUE(clickPlays()) << scene;
    }
}

// Every campaign, tutorial and PvP level places a sound player that plays the music the HUD asks for when it
// is made, and the menu ambience the HUD asks for at the mission's end, on the player's own looping holders;
// the popups' types reach interface sounds, not the named level sounds that follow them in the list.
TEST_F(SampleAudioContentTest, EachLevelsSoundPlayerPlaysTheHudsMusicAndTheMissionEndAmbience) {
    Settings();
    game->m_CurrentSelectedMission = std::make_shared<MissionData>();
    using State = MissionManagerScript::MissionState;
    const struct {
        const char* scene;
        // The mission result raised once the fight's sounds are checked. The table mixes wins and
        // losses, since the ambience has to follow either.
        State end;
    } levels[] = {{"CombatTestLevel", State::Completed},
                  {"T1_BOSS", State::Failed_HovrenKilled},
                  {"T1_C1_P1_HA_Annihilate", State::Completed},
                  {"T1_C1_TBB_C_HA", State::Failed_HovrenKilled},
                  {"T1_C2_G_LA", State::Completed_Survival},
                  {"T1_C2_MB_HA", State::Completed},
                  {"T1_C2_P1_LA_Defend", State::Failed_AlliesKilled},
                  {"T1_C2_TBB_W_LA", State::Completed},
                  {"T2_BOSS", State::Completed},
                  {"T2_C1_G_HA", State::Failed_HovrenKilled},
                  {"T2_C1_P1_HA_Escort", State::Completed},
                  {"T2_C1_P2_LA_Annihilate", State::Completed},
                  {"T2_C1_TBB_HA", State::Failed_TimeExpired},
                  {"ftue_1", State::Completed},
                  {"ftue_2", State::Completed},
                  {"ftue_3", State::Failed_HovrenKilled},
                  {"TutorialScene1_NEW", State::Completed},
                  {"TutorialScene2", State::Completed},
                  {"PVPScene", State::Failed_TimeExpired},
                  {"PVPSceneLand", State::Completed}};
    for (const auto& level : levels) {
        // Names the level in every failure message. A failing ASSERT in the loop ends the whole
        // test, so the levels after it in the table are then not checked.
        SCOPED_TRACE(level.scene);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(level.scene, engine::LoadSceneMode::Single));
        // Leaves time for the music to fade in. The volume check below allows a sixtieth either
        // way, so about 0.183 to 0.217 passes.
        Seconds(0.5);
        auto* player = AudioManagerScript::s_this.get();
        ASSERT_NE(player, nullptr);
        auto* music = player->musicSource.get();
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->isPlaying());
        ASSERT_NE(music->clip(), nullptr);
        EXPECT_EQ(music->clip()->name(), "music_ingame");
        EXPECT_TRUE(music->loop());
        EXPECT_NEAR(music->volume(), 0.2f, 1.0f / 60.0f) << "faded in to the music level";

        // Asks by type, then looks the result up by clip name: PopupActive has to lead to the clip
        // called "popup".
        AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::PopupActive, 1.0f);
        EXPECT_TRUE(AudioManagerScript::IsAlreadyPlayingAudioClip("popup"));
        // The names the HUD, the objective markers, the special weapons, zoom and the tutorial boxes ask for.
        for (const char* name :
             {"ui_alert", "sfx_enhancement_alert_icbm", "sfx_enhancement_alert_airstrike",
              "Tutorial_window_open", "Tutorial_window_close", "computer_text_loop", "sfx_hud_slide_in",
              "sfx_hud_slide_out", "cannon_zoom", "ui_objective_complete", "ui_objective_failed",
              AudioManagerScript::CLIP_NAME_TARGET_LOCK_WARNING, AudioManagerScript::CLIP_NAME_LA_TRANSITION,
              AudioManagerScript::CLIP_NAME_WALKIE_TALKIE}) {
            // The query follows in the same frame, so a name missing from the level's player shows
            // up as not playing.
            AudioManagerScript::PlayAudioClipByName(name, false, 0.5f, -1.0f);
            EXPECT_TRUE(AudioManagerScript::IsAlreadyPlayingAudioClip(name)) << name;
        }

        // Asserted before element 0 is used. More than one holder would also leave it unclear
        // where the ambience plays.
        ASSERT_EQ(player->ambientSources.size(), 1u);
        auto* ambience = player->ambientSources[0].get();
        EXPECT_FALSE(ambience->isPlaying()) << "nothing asks for ambience during the fight";
        // One event does two things: the fight's music loses its clip and the ambience starts on
        // its own source. The frame after it lets both finish before they are read.
        MM::MissionEndEvent(level.end);
        Frames(1);
        ASSERT_NE(ambience->clip(), nullptr);
        EXPECT_EQ(ambience->clip()->name(), "ambient_menu");
        EXPECT_TRUE(ambience->isPlaying());
        EXPECT_TRUE(ambience->loop());
        EXPECT_EQ(music->clip(), nullptr) << "the HUD stops the fight's music at the end";
        // The ambience fades in like the music, so its volume is read half a second later, against
        // the same 0.2.
        Seconds(0.5);
        EXPECT_NEAR(ambience->volume(), 0.2f, 1.0f / 60.0f);
    }
}
