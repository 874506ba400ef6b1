/*
 * Prepares the tier content screen and answers the back key with a message instead of leaving.
 * Start blanks the loading text, sets the picture and hides the progress display. The retry button
 * closes the error popup and schedules StartDownload by its registered name.
 */
#include "core/state/TierwiseAssetbundleManager.h"

#include "core/foundations/LoadingMessages.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Sprite.h"
#include "menu/popups/PopupController.h"
#include "plugins/foundation/AndroidUtil.h"

void TierwiseAssetbundleManager::Awake() {
    // Set in Awake rather than Start, so Instance already works when Start runs Intialsetup.
    s_instance = this;
}

void TierwiseAssetbundleManager::Start() {
    Intialsetup();
}

void TierwiseAssetbundleManager::Intialsetup() {
    if (m_Loadingtext) m_Loadingtext->SetText("");
    if (m_loadingImageRef) {
        auto* picture = GeneralUtils::UtilityClass::Load<engine::Sprite>(kLoadingPicture);
        if (!picture)
            engine::Debug::LogWarning(std::string("TierwiseAssetbundleManager: no picture ") +
                                      kLoadingPicture);
        // A missing picture is assigned too, so the image then has a null sprite rather than its
        // earlier one.
        m_loadingImageRef->sprite = picture;
    }
    if (m_ProgressObject) m_ProgressObject->SetActive(false);
}

void TierwiseAssetbundleManager::Update() {
    // Reacts to the key's release, so holding the key down does not raise a new message every
    // frame.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                          KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                          KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void TierwiseAssetbundleManager::RetryClicked() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    m_IsErrorPopupOn = false;
    // The call is made by name after half a second, so the string must stay equal to the name
    // registered with Method below.
    Invoke("StartDownload", 0.5f);
}

ENGINE_COMPONENT(TierwiseAssetbundleManager) {
    type.Field("m_Loadingtext", &TierwiseAssetbundleManager::m_Loadingtext)
        .Field("m_Headingtext", &TierwiseAssetbundleManager::m_Headingtext)
        .Field("m_loadingImageRef", &TierwiseAssetbundleManager::m_loadingImageRef)
        .Field("m_ProgressObject", &TierwiseAssetbundleManager::m_ProgressObject)
        .Field("m_ProgressBar", &TierwiseAssetbundleManager::m_ProgressBar)
        .Field("m_percentTxt", &TierwiseAssetbundleManager::m_percentTxt)
        .Field("m_LoadingMessage", &TierwiseAssetbundleManager::m_LoadingMessage)
        .Method("RetryClicked", &TierwiseAssetbundleManager::RetryClicked)
        .Method("StartDownload", &TierwiseAssetbundleManager::StartDownload);
}
