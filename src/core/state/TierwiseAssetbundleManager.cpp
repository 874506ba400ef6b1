#include "core/state/TierwiseAssetbundleManager.h"

#include "core/foundations/LoadingScreen.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/platform/Input.h"
#include "plugins/foundation/AndroidUtil.h"

void TierwiseAssetbundleManager::Awake() {
    s_instance = this;
}

void TierwiseAssetbundleManager::Start() {
    Intialsetup();
    // Without content to fetch the screen would never leave: go back to the menu.
    Invoke("ReturnToMenu", kReturnDelay);
}

void TierwiseAssetbundleManager::Intialsetup() {
    m_Loadingtext.clear();
    m_loadingImageRef = "UIIcons/LoadingScreens/game_loading";
    m_ProgressObjectActive = false;
}

void TierwiseAssetbundleManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                          KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                          KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void TierwiseAssetbundleManager::RetryClicked() {
    m_IsErrorPopupOn = false;
    Invoke("StartDownload", 0.5f);
}

void TierwiseAssetbundleManager::ReturnToMenu() {
    engine::Debug::LogWarning("TierwiseAssetbundleManager: no tier content to download; back to MainUI");
    LoadingScreen::ChangeScene("MainUI");
}

ENGINE_COMPONENT(TierwiseAssetbundleManager) {
    type.Method("RetryClicked", &TierwiseAssetbundleManager::RetryClicked)
        .Method("StartDownload", &TierwiseAssetbundleManager::StartDownload)
        .Method("ReturnToMenu", &TierwiseAssetbundleManager::ReturnToMenu);
}
