/*
 * Checks a user name while it is typed and again on confirmation, and hands an accepted one to
 * OkResponse. Errors go through SetExistPopupInformation, which shows the message and turns the
 * text red; ShowValid reverts that with bodyString, so SetPopUpInformation has to run first. The
 * isuserupdating flag, set on confirmation, lets a network event repeat the confirmation.
 */
#include "menu/popups/EditUserNamePopUp.h"

#include <cstring>

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "menu/navigation/GlobalNavigationHandler.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(EditUserNamePopUp) {
    using E = EditUserNamePopUp;
    type.Base<PopUp>();
    type.Field("m_TitleText", &E::m_TitleText);
    type.Field("m_BodyText", &E::m_BodyText);
    type.Field("m_DoneText", &E::m_DoneText);
    type.Field("m_cancelText", &E::m_cancelText);
    type.Field("m_UsernameField", &E::m_UsernameField);
    type.Field("errorimage", &E::errorimage);
    type.Field("m_BtnDone", &E::m_BtnDone);
    type.Field("m_BtnCancel", &E::m_BtnCancel);
    type.Field("loadingImage", &E::loadingImage);
    type.Method("UpdateUsernameBtnClicked", &E::UpdateUsernameBtnClicked);
    type.Method("changeTextListener", &E::changeTextListener);
    type.Method("ClosePopUp", &E::ClosePopUp);
}

namespace {
// Underscore, full stop, comma and apostrophe are the ASCII punctuation marks not listed, so names
// may contain them.
constexpr const char* kForbidden = "~`!@#$%^&*()-+=[]{};:\"\\|?/><";
const engine::Color kRed(1, 0, 0, 1), kWhite(1, 1, 1, 1);
std::string T(const char* key) {
    return LocalizationManager::GetTranslation(key);
}
}  // namespace

bool EditUserNamePopUp::IsSpecialCharacterExists(const std::string& username) {
    for (unsigned char c : username) {
        // Every byte below 0x20 is a control character, 0x7F too; the blank is white space.
        if (c <= 0x20 || c == 0x7F) return true;
        // strchr would also find the terminating zero, but a zero byte has already been refused
        // above. Bytes from 0x80 up belong to multi-byte characters and are left to the next loop.
        if (c < 0x80 && std::strchr(kForbidden, c)) return true;
    }
    // Multi-byte white space and control characters: no-break space, the C1 block, the spaces and line
    // separators of U+2000..U+200B and U+2028/2029, U+205F, U+3000 and the byte-order mark.
    for (std::size_t i = 0; i + 1 < username.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(username[i]),
                   b1 = static_cast<unsigned char>(username[i + 1]);
        if (b0 == 0xC2 && (b1 == 0xA0 || b1 == 0x85 || (b1 >= 0x80 && b1 <= 0x9F))) return true;
        if (i + 2 < username.size()) {
            const auto b2 = static_cast<unsigned char>(username[i + 2]);
            // The last byte adds its low six bits to U+2000: 0x8B gives U+200B, 0xA8 gives U+2028,
            // and 0xAF gives U+202F, the narrow no-break space.
            if (b0 == 0xE2 && b1 == 0x80 && (b2 <= 0x8B || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
                return true;
            if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) return true;
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return true;
            if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) return true;
            // E1 9A 80 is U+1680, the Ogham space mark.
            if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) return true;
        }
    }
    return false;
}

int EditUserNamePopUp::Length(const std::string& username) {
    int n = 0;
    // Continuation bytes look like 10xxxxxx and are skipped. "né" is 6E C3 A9, three bytes, and
    // counts as 2; an accent stored as a separate combining character counts as one more.
    for (unsigned char c : username)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void EditUserNamePopUp::Start() {
    InteractingButtonState(m_BtnDone.get(), true);
    if (loadingImage) loadingImage->SetActive(false);
}

void EditUserNamePopUp::OnEnable() {
    // Unsubscribing first keeps a repeated OnEnable from leaving two subscriptions, which would
    // run the handler twice per event.
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &EditUserNamePopUp::NetworkIssueHandler);
    AsyncController::OnNetworkEventTrigger.Subscribe(this, &EditUserNamePopUp::NetworkIssueHandler);
}

void EditUserNamePopUp::OnDisable() {
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &EditUserNamePopUp::NetworkIssueHandler);
    // The navigation menu shows the name: refreshed whichever way the popup went away.
    if (auto* nav = engine::FindObjectOfType<GlobalNavigationHandler>()) nav->SetPopupInfo();
}

void EditUserNamePopUp::SetPopUpInformation(const std::string& currentusername,
                                            std::function<void(const std::string&)> inOk) {
    // The description is just stored here; ShowValid is what puts it into m_BodyText.
    bodyString = T("key_editusername_desc");
    OkResponse = std::move(inOk);
    if (m_UsernameField) m_UsernameField->SetTextWithoutNotify(currentusername);
    isuserupdating = false;
}

void EditUserNamePopUp::ShowValid() {
    if (m_UsernameField && m_UsernameField->textComponent) m_UsernameField->textComponent->color = kWhite;
    if (m_BodyText) m_BodyText->SetText(bodyString);
    if (errorimage) errorimage->SetActive(false);
    InteractingButtonState(m_BtnDone.get(), true);
}

void EditUserNamePopUp::changeTextListener() {
    const std::string name = Name();
    if (IsSpecialCharacterExists(name)) {
        SetExistPopupInformation("", T("key_Specialcharacter"), false);
        return;
    }
    // Has to come before the length check, whose error then overrides it: 16 characters stay
    // valid, 17 disable the button. A name that is too short is not reported until it is
    // confirmed.
    ShowValid();
    if (Length(name) > kMaxLength)
        SetExistPopupInformation("", T("key_Maximum") + "16" + T("key_Charactersallowed"), false);
}

void EditUserNamePopUp::UpdateUsernameBtnClicked() {
    // Set before the checks and cleared in SetPopUpInformation, so it stays set after a refused
    // name too.
    isuserupdating = true;
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    const std::string name = Name();
    const int length = Length(name);
    // Tested before the minimum length, so that an empty field gets its own message. Names of 3 to
    // 16 characters pass the length checks.
    if (name.empty()) {
        SetExistPopupInformation("", T("key_tryProperUsername"), true);
    } else if (IsSpecialCharacterExists(name)) {
        // Typed text can reach the field without the listener (pasted, set by code): checked again here.
        SetExistPopupInformation("", T("key_Specialcharacter"), false);
    } else if (length < kMinLength) {
        // The digits in this message and the next are literals, so they must change together with
        // kMinLength and kMaxLength.
        SetExistPopupInformation("", T("key_minimum") + "3" + T("key_CharactersRequired"), true);
    } else if (length > kMaxLength) {
        SetExistPopupInformation("", T("key_Maximum") + "16" + T("key_Charactersallowed"), true);
    } else if (name != (AccountUsername ? AccountUsername() : AsyncController::Instance().M_Username())) {
        // Reached by a valid name that differs from the account's; without a callback the popup
        // stays open.
        if (!OkResponse) return;
        auto ok = OkResponse;
        ok(name);
        ClosePopUp();
    } else {
        ClosePopUp();
    }
}

// The first string is ignored. Passing true for interaction leaves the done button usable beside
// the error, so the player can confirm again.
void EditUserNamePopUp::SetExistPopupInformation(const std::string&, const std::string& bodytext,
                                                 bool interaction) {
    SetExistPopupInformation(bodytext);
    InteractingButtonState(m_BtnDone.get(), interaction);
}

void EditUserNamePopUp::SetExistPopupInformation(const std::string& bodytext) {
    if (loadingImage) loadingImage->SetActive(false);
    if (m_UsernameField && m_UsernameField->textComponent) m_UsernameField->textComponent->color = kRed;
    if (m_BodyText) m_BodyText->SetText(bodytext);
    if (errorimage) errorimage->SetActive(true);
}

void EditUserNamePopUp::SetLoginUserInfo(bool iseditable, const std::string& username) {
    if (!m_UsernameField) return;
    m_UsernameField->SetInteractable(iseditable);
    m_UsernameField->SetTextWithoutNotify(username);
}

void EditUserNamePopUp::InteractingButtonState(engine::Button* btn, bool interactable) {
    if (!btn) return;
    btn->SetInteractable(interactable);
    // The label is expected on the first child; a button built otherwise changes its interactable
    // state but doesn't fade.
    if (btn->transform()->childCount() > 0)
        if (auto* label = btn->transform()->GetChild(0)->GetComponent<engine::Text>())
            label->color.a = interactable ? 1.0f : 0.5f;
}

void EditUserNamePopUp::NetworkIssueHandler(NETWORK_SERVER_STATUS status) {
    // Relies on the enum's order: a status after ONLINE counts as a failure. The retry reads the
    // field afresh and repeats the checks, so it uses the text as it is now.
    if (status > NETWORK_SERVER_STATUS::ONLINE && isuserupdating) UpdateUsernameBtnClicked();
}

void EditUserNamePopUp::ClosePopUp() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
