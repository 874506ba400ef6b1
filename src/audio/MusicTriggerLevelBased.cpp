/*
 * Chooses what the music does after each scene load, from the loaded scene's name, the stored next
 * level and the PvP state. The subscription lasts from Awake to OnDestroy.
 */
#include "audio/MusicTriggerLevelBased.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioController.h"
#include "core/foundations/TextHelpers.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "engine/platform/PlayerPrefs.h"

void MusicTriggerLevelBased::Awake() {
    engine::SceneManager::sceneLoaded.Subscribe(this, &MusicTriggerLevelBased::SceneLoaded);
}

void MusicTriggerLevelBased::OnDestroy() {
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &MusicTriggerLevelBased::SceneLoaded);
}

void MusicTriggerLevelBased::SceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    // On the loading scene this key names the level that follows, so the menu music can resume
    // before the menu itself is loaded.
    const std::string next = engine::PlayerPrefs::GetString(LoadingScreen::kNextLevelKey, "");
    const std::string loaded = TextHelpers::ToLower(scene.name());
    if (loaded == "loading" || loaded == "mainui") {
        // Done before the music setting is looked at, so both channels are emptied even with music
        // off.
        audio->StopnClearVO();
        audio->StopnClearWeaponAudio();
        if (TextHelpers::ToLower(next) == "mainui") audio->ResumeMusicSource();
        return;
    }
    if (!AudioController::MusicSettingOn()) return;
    auto* gm = SingletonManager<GlobalManager>::Get();
    const bool pvp = gm && gm->IsPVP();
    // The tutorial scenes use the PvP music too; unlike the menu test, these names are compared
    // case-sensitively.
    if (pvp || next == "TutorialScene1_NEW" || next == "TutorialScene2")
        StartCoroutine(audio->PlayPVPLevelMusic());
    else
        StartCoroutine(audio->PlayLevelMusic());
}

ENGINE_COMPONENT(MusicTriggerLevelBased) {}
