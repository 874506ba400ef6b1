/*
 * Gives one-button popups their title, body and closing. Both SetPopupInfo variants end in
 * SetUpTitleBody, one of them after translating its keys. CloseCurrentPopup goes through the popup
 * controller, while ClosePop runs the back-key callback and then the base close.
 */
#include "menu/popups/DoneButtonPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(DoneButtonPopup) {
    type.Base<PopUp>();
    type.Field("m_titleForPopup", &DoneButtonPopup::m_titleForPopup);
    type.Field("m_contentForPopup", &DoneButtonPopup::m_contentForPopup);
    type.Method("CloseCurrentPopup", &DoneButtonPopup::CloseCurrentPopup);
}

void DoneButtonPopup::SetUpTitleBody(const std::string& title, const std::string& body) {
    if (m_titleForPopup) m_titleForPopup->SetText(title);
    if (m_contentForPopup) m_contentForPopup->SetText(body);
}

void DoneButtonPopup::SetPopupInfo(const std::string& titleTextKey, const std::string& contentTextKey) {
    SetUpTitleBody(LocalizationManager::GetTranslation(titleTextKey),
                   LocalizationManager::GetTranslation(contentTextKey));
}

void DoneButtonPopup::SetPopupInfoWithString(const std::string& titleText, const std::string& contentText) {
    SetUpTitleBody(titleText, contentText);
}

void DoneButtonPopup::CloseCurrentPopup() {
    auto* audio = AudioController::Instance();
    if (audio)
        audio->PlayUISound("close", false);
    else
        engine::Debug::LogWarning("Audio Not found");
    // No popup is named here: the controller picks which one to close, not this object.
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void DoneButtonPopup::ClosePop(engine::GameObject* obj) {
    if (OnBackKey) {
        // The copy survives a callback that replaces or clears OnBackKey. The popup itself must
        // still exist afterwards, as the base close runs on it.
        auto back = OnBackKey;
        back();
    }
    PopUp::ClosePop(obj);
}
