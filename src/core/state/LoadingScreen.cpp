/*
 * Carries a scene change through an intermediate loading scene. ChangeScene stores the target's
 * name in PlayerPrefs and opens that scene; there Awake reads the name back, sets up tips and
 * music, and BeginLoading opens the target. The stored name is the only link between the two
 * halves.
 */
#include "core/state/LoadingScreen.h"

#include "arsenal/VehicleData.h"
#include "audio/AudioController.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingTipsHandler.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Sprite.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"

void LoadingScreen::ChangeScene(const std::string& sceneName) {
    // Must be written before the scene loads, since Awake reads it there.
    engine::PlayerPrefs::SetString(kNextLevelKey, sceneName);
    engine::SceneManager::LoadScene(kLoadingScene);
}

void LoadingScreen::Awake() {
    levelToLoad = engine::PlayerPrefs::GetString(kNextLevelKey, "");
    engine::Debug::LogError("NextLevelToLoad => " + levelToLoad);
    if (levelToLoad.empty()) {
        engine::Debug::LogWarning(std::string("LoadingScreen: no target scene, going to ") + kFallbackScene);
        levelToLoad = kFallbackScene;
    }
    // Comes after the fallback, so the tips are chosen for the scene that will really load.
    if (m_loadingTipsHandler) m_loadingTipsHandler->Init(levelToLoad);
    ChooseMusic();
}

void LoadingScreen::ChooseMusic() {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    audio->ClearEnqueuedVo();
    audio->StopnClearMusic();
    if (levelToLoad != "MainUI") {
        auto* gm = SingletonManager<GlobalManager>::Get();
        // The conditional makes a temporary, which the const reference keeps alive to the end of
        // the block.
        const auto& vehicle = gm ? gm->m_currentEquippedVehicle : nullptr;
        // The order decides: a PvP match flown with a high-altitude vehicle gets the PvP music,
        // and the tutorial scenes ignore the vehicle. With no manager or no vehicle, the last
        // branch applies.
        if (gm && gm->IsPVP())
            audio->LoadPVPMusic();
        else if (levelToLoad == "TutorialScene1_NEW" || levelToLoad == "TutorialScene2")
            audio->LoadFTUEMusic();
        else if (vehicle && vehicle->m_myType == eVehicleType::HIGHALTITUDE)
            audio->LoadPVEHAMusic();
        else
            audio->LoadPVELAMusic();
        return;
    }
    audio->LoadMenuMusic();
    audio->ResumeAudio();
    // The menu music starts while the loading screen shows.
    if (AudioController::MusicSettingOn()) StartCoroutine(audio->PlayLevelMusic());
}

void LoadingScreen::OnDestroy() {
    // The flag is static and outlives the component, so it would stay true in the next scene
    // without this.
    IsLoading = false;
}

void LoadingScreen::BeginLoading() {
    IsLoading = true;
    // Awake never leaves the name empty, but the field is public and may be changed before this
    // call.
    if (!levelToLoad.empty()) {
        KVUtils::Diagnostics::Debug::Log("levelToLoad=" + levelToLoad);
        LoadNextLevel();
    }
    Invoke("CheckConnection", 1.0f);
}

void LoadingScreen::LoadNextLevel() {
    engine::SceneManager::LoadScene(levelToLoad);
}

void LoadingScreen::CheckConnection() {
    AsyncController::Instance().CheckNetworkConnectivityProblem();
}

void LoadingScreen::ChooseBackground() {
    if (!backGround) return;
    backGround->sprite = engine::Resources::Load<engine::Sprite>("UIIcons/LoadingScreens/game_loading");
}

// BeginLoading invokes "CheckConnection" by this registered name.
ENGINE_COMPONENT(LoadingScreen) {
    type.ExecutionOrder(-50)
        .Field("backGround", &LoadingScreen::backGround)
        .Field("m_loadingTipsHandler", &LoadingScreen::m_loadingTipsHandler)
        .Method("ChooseBackground", &LoadingScreen::ChooseBackground)
        .Method("BeginLoading", &LoadingScreen::BeginLoading)
        .Method("CheckConnection", &LoadingScreen::CheckConnection);
}
