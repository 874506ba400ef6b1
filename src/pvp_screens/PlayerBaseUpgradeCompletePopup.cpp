/*
 * Fills the upgrade-complete popup with localized text and runs a stored callback when the popup
 * is destroyed. SetPopupInfo stores the callback, the close methods only start the closing, and
 * OnDestroy fires it.
 */
#include "pvp_screens/PlayerBaseUpgradeCompletePopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"

ENGINE_COMPONENT(PlayerBaseUpgradeCompletePopup) {
    type.Base<PopUp>()
        .Field("m_txtPopupHeader", &PlayerBaseUpgradeCompletePopup::m_txtPopupHeader)
        .Field("m_txtPopupMsg", &PlayerBaseUpgradeCompletePopup::m_txtPopupMsg);
    type.Method("CloseCurrentPopup", &PlayerBaseUpgradeCompletePopup::CloseCurrentPopup);
}

namespace {

// The search resumes after the inserted text, so a replacement that itself contains the pattern is
// not expanded again. The pattern must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void PlayerBaseUpgradeCompletePopup::SetPopupInfo(const std::string& upgradetype, const std::string& prop,
                                                  std::function<void()> action) {
    if (auto* t = m_txtPopupHeader.get())
        t->SetText(LocalizationManager::GetTranslation("key_headerUpgradeComplete"));
    const std::string raw = LocalizationManager::GetTranslation("key_baseUpgradeCompleteMsg");
    std::string msg = raw;
    ReplaceAll(msg, "%a", upgradetype);
    ReplaceAll(
        msg, "%b",
        "\n<i><size=50>" + ColorManager::SetColor(ColorManager::OrangeColor(), prop) + " </size></i>\n");
    if (auto* t = m_txtPopupMsg.get()) t->SetText(msg);
    engine::Debug::LogError("Wupgradecompletemsg  " + raw);
    // The first action is kept: a later call refreshes the texts but leaves a callback that is
    // already set.
    if (!CloseCallBack) CloseCallBack = std::move(action);
}

void PlayerBaseUpgradeCompletePopup::CloseCurrentPopup() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PlayerBaseUpgradeCompletePopup::ClosePop(engine::GameObject* /*obj*/) {
    if (OnBackKey) {
        // Calling a copy keeps the running handler alive even if it reassigns OnBackKey.
        auto back = OnBackKey;
        back();
    }
    Close();
}

void PlayerBaseUpgradeCompletePopup::OnDestroy() {
    m_closing = true;
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // and m_closing is already true when it does.
    auto cb = std::move(CloseCallBack);
    CloseCallBack = nullptr;
    if (cb) cb();
}
