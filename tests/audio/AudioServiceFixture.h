/*
 * Builds a fully wired audio service for tests and offers short accessors to its sources. SetUp
 * creates the object inactive, adds the source holders, fills the fields and then activates it, at
 * which point the service collects its music and interface sources from their holders. The game
 * state is made when a test first asks for it. Mixers, groups and snapshots are members of the
 * fixture, and the service is given their addresses.
 */
#pragma once
#include <memory>

#include "audio/AudioController.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "support/EngineTest.h"

/// A service like the first scene's: two music sources on "AudioSource_Music", three interface sources, a
/// weapon, a voice and a tutorial voice source, each routed to its group, and the four snapshots.
class AudioServiceTest : public testsupport::EngineTest {
protected:
    using Source = engine::AudioSource;
    using Clip = engine::AudioClip;

    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The parameter that the snapshots drive and that tests read back.
        master.m_parameters = {{"Volume", 0.0f}};
        auto* go = engine::GameObject::Create("AudioController");
        // Keeps the service from starting before its fields are filled.
        go->SetActive(false);
        // The holders sit under the service, so they are kept across scenes with it.
        auto child = [go](const char* name) {
            auto* c = engine::GameObject::Create(name);
            c->transform()->SetParent(go->transform());
            return c;
        };
        auto* music = child("AudioSource_Music");
        for (int i = 0; i < 2; ++i) Routed(music, &musicGroup);
        auto* ui = child("UIAudio");
        for (int i = 0; i < 3; ++i) Routed(ui, &uiGroup);
        service = go->AddComponent<AudioController>();
        service->MusicAudioSourceObj = music;
        service->UIAudioSourceObj = ui;
        // Single sources are assigned directly, whereas music and interface sources are found
        // through their holder.
        service->WeaponAudioSource = Routed(child("Weapon"), &sfxGroup);
        service->VOAudioSource = Routed(child("VO"), &voGroup);
        service->FTUEVoAudioSource = Routed(child("FTUEVO"), &voGroup);
        service->LevelMusicMixerGroup = &musicGroup;
        service->UIMixerGroup = &uiGroup;
        service->VOMixerGroup = &voGroup;
        service->sfxMixerGroup = &sfxGroup;
        service->LAMixerGroup = &laGroup;
        service->HAMixerGroup = &haGroup;
        service->sfxMixer = &sfxMixer;
        service->VOMixer = &voMixer;
        service->MasterMixer = &master;
        service->mainSnapShot = &mainSnap;
        service->pauseSnapShot = &pauseSnap;
        service->missionEndSnapShot = &endSnap;
        service->ftueSnapShot = &ftueSnap;
        go->SetActive(true);
        ASSERT_EQ(AudioController::Instance(), service);
        // Intro, Action and UI index these lists without a bounds check, so a wrong count has to
        // end the test here.
        ASSERT_EQ(service->MusicAudioSource.size(), 2u);
        ASSERT_EQ(service->UIAudioSource.size(), 3u);
    }

    /// The game state with its settings, for the music and sound switches.
    GameDataManager& Settings() {
        // Created once, then shared, so a switch changed through the returned reference holds for
        // later calls.
        if (!game) {
            game = engine::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
            game->m_gameData = std::make_shared<GameDataManager>();
            // Scene loads in Single mode would otherwise destroy it and leave game dangling.
            engine::Object::DontDestroyOnLoad(game->gameObject());
        }
        return *game->m_gameData;
    }

    // A null group leaves the source unrouted. The holder owns the source; the returned pointer is
    // borrowed.
    Source* Routed(engine::GameObject* holder, engine::AudioMixerGroup* group) {
        auto* s = holder->AddComponent<Source>();
        s->SetPlayOnAwake(false);
        s->SetOutputAudioMixerGroup(group);
        return s;
    }
    Source* Intro() { return service->MusicAudioSource[0].get(); }
    Source* Action() { return service->MusicAudioSource[1].get(); }
    Source* UI(int i) { return service->UIAudioSource[static_cast<std::size_t>(i)].get(); }
    // Fixed steps of 1/60 s, so 0.25 s is 15 frames and results can be off by about a frame.
    void Seconds(double s) { engine::World::Get().RunSeconds(s, 1.0 / 60.0); }

    engine::AudioMixer master, sfxMixer, voMixer;
    engine::AudioMixerGroup musicGroup{"LevelMusic", &master}, uiGroup{"UI", &master},
        voGroup{"VO", &voMixer}, sfxGroup{"SFX", &sfxMixer}, laGroup{"LA", &master}, haGroup{"HA", &master};
    // The pause, end and tutorial levels differ, so the value of Volume shows which of them has
    // been applied.
    engine::AudioMixerSnapshot mainSnap{"Main", &master, {{"Volume", 0.0f}}},
        pauseSnap{"Pause", &master, {{"Volume", -80.0f}}}, endSnap{"End", &master, {{"Volume", -20.0f}}},
        ftueSnap{"FTUE", &master, {{"Volume", -10.0f}}};
    AudioController* service = nullptr;
    // Null until Settings is called.
    GlobalManager* game = nullptr;
};
