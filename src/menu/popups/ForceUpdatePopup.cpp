/*
 * Shows an update message in a forced or an optional layout and reports the pressed button through
 * a callback. The popup doesn't close itself on a press; what follows is up to the callback.
 * Releasing the back key brings up a toast.
 */
#include "menu/popups/ForceUpdatePopup.h"

#include "core/foundations/LocalizationManager.h"
#include "engine/platform/Input.h"
#include "plugins/foundation/AndroidUtil.h"

ENGINE_COMPONENT(ForceUpdatePopup) {
    type.Base<PopUp>();
    type.Field("title", &ForceUpdatePopup::title);
    type.Field("TitleImg", &ForceUpdatePopup::TitleImg);
    type.Field("bodyMessage", &ForceUpdatePopup::bodyMessage);
    type.Field("m_forceUpdate", &ForceUpdatePopup::m_forceUpdate);
    type.Field("m_forceUpdateOptional", &ForceUpdatePopup::m_forceUpdateOptional);
    type.Field("m_btnUpdate", &ForceUpdatePopup::m_btnUpdate);
    type.Field("m_btnQuit", &ForceUpdatePopup::m_btnQuit);
    type.Field("m_ToggleBtn", &ForceUpdatePopup::m_ToggleBtn);
    type.Method("PopupBtnsClicked", &ForceUpdatePopup::PopupBtnsClicked);
}

void ForceUpdatePopup::SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                                           bool isForceUpdate,
                                           std::function<void(const std::string&, bool)> callfunc) {
    if (m_forceUpdate) m_forceUpdate->SetActive(isForceUpdate);
    if (m_forceUpdateOptional) m_forceUpdateOptional->SetActive(!isForceUpdate);
    const std::string t = LocalizationManager::GetTranslation(inTitle);
    if (title) title->SetText(t);
    // The image takes the title's place when the translation is empty.
    if (TitleImg) TitleImg->gameObject()->SetActive(t.empty());
    if (bodyMessage) bodyMessage->SetText(LocalizationManager::GetTranslation(inBody));
    OnPopupBtnPress = std::move(callfunc);
}

void ForceUpdatePopup::PopupBtnsClicked(const std::string& str) {
    // There is nothing to report to before SetPopUpInformation has run, or if it was given an
    // empty callback.
    if (!OnPopupBtnPress) return;
    auto cb = OnPopupBtnPress;  // the answer may close this popup
    // The string comes from the button that was pressed. A missing toggle counts as off.
    cb(str, m_ToggleBtn && m_ToggleBtn->isOn());
}

void ForceUpdatePopup::Update() {
    // Android's back button arrives as Escape. Testing for its release gives one toast per press
    // instead of one for each frame it is held.
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    engine::Debug::LogError("#### trying to start google native popup");
    KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void ForceUpdatePopup::OnDestroy() {
    // Releases whatever the callback captured, and a press arriving after this ends at the empty
    // check in PopupBtnsClicked.
    OnPopupBtnPress = nullptr;
}
