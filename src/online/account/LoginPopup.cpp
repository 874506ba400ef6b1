/*
 * Runs the login form: it shows the texts it is given, checks the name as it is typed and again on
 * submit, and hands an accepted name to the stored OkResponse callback. logintype decides where
 * the name comes from, the input field or the Facebook display name. isloginCreating marks a
 * submit that still awaits its outcome: while it is set AutoCreateLogin does nothing, and
 * NetworkIssueHandler submits again once the status is ONLINE. A rejected name goes through
 * SetExistPopupInformation, which clears that flag and returns to the typed name.
 */
#include "online/account/LoginPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "engagement/KVAEvent.h"
#include "engagement/social/FacebookController.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/popups/PopupController.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

namespace {
std::string LoginText(const char* key) {
    return LocalizationManager::GetTranslation(key);
}
void SendLoginKVA(const char* how) {
    if (!TutorialManager::Get()) return;
    KVAEvent e;
    e.EventName = "FTUE_PVP";
    e.Param_0 = "Login_Screen";
    e.Param_1 = how;
    e.SendEvent();
}
}  // namespace

// Writes the stored title and body again, so SetPopUpInformation may be called before or after
// this runs.
void LoginPopup::Start() {
    isloginCreating = false;
    if (m_TitleText) m_TitleText->SetText(titleString);
    SetBody(bodyString);
    if (m_OkText) m_OkText->SetText(LoginText("key_Create"));
    InteractingButtonState(m_BtnOK.get(), true);
    SetLoading(false);
}

void LoginPopup::OnEnable() {
    AsyncController::OnNetworkEventTrigger.Subscribe(this, &LoginPopup::NetworkIssueHandler);
    // OnDisable drops the network subscription but leaves this listener in place. m_listening
    // therefore keeps a second enable from adding another one, which would run the check twice for
    // each change.
    if (m_UsernameField && !m_listening) {
        m_listening = true;
        engine::Ref<LoginPopup> self(this);
        m_UsernameField->onValueChanged.AddListener([self](std::string text) {
            if (self) self->changeTextListener(text);
        });
    }
}

void LoginPopup::OnDisable() {
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &LoginPopup::NetworkIssueHandler);
}

// Stores the callback that CreateBtnClicked needs; with an empty one a typed name is checked but
// goes nowhere. Calling this again abandons the wait for an earlier submit, because the flag is
// cleared.
void LoginPopup::SetPopUpInformation(const std::string& title, const std::string& body,
                                     std::function<void(const std::string&)> okResponse,
                                     const std::string& label) {
    titleString = title;
    bodyString = body;
    OkResponse = std::move(okResponse);
    okLabel = label;
    if (m_TitleText) m_TitleText->SetText(titleString);
    SetBody(bodyString);
    // Must come before AutoCreateLogin, which returns at once while the flag is set and would
    // leave the old logintype and a locked field.
    isloginCreating = false;
    SetLoading(false);
    AutoCreateLogin(Login_Type::UserName);
}

// Shows a rejection and reopens the form for typing. buttonActive tells whether the same text may
// be submitted again: a failed submit passes true, a text that is too long passes false until it
// is edited.
void LoginPopup::SetExistPopupInformation(const std::string&, const std::string& body, bool buttonActive) {
    SetLoading(false);
    SetNameColour(false);
    SetBody(body);
    if (errorimage) errorimage->SetActive(true);
    if (m_OkText) m_OkText->SetText("CREATE");
    InteractingButtonState(m_BtnOK.get(), buttonActive);
    // Cleared first so that AutoCreateLogin really switches to UserName; this also stops a return
    // of the network from sending the rejected name again.
    isloginCreating = false;
    AutoCreateLogin(Login_Type::UserName);
}

void LoginPopup::SetSocialLoginUserInfo(bool editable, const std::string& name) {
    SetLoginUserInfo(editable, name);
    isloginCreating = false;
    SetLoading(true);
}

void LoginPopup::SetLoginUserInfo(bool editable, const std::string& name) {
    if (!m_UsernameField) return;
    m_UsernameField->SetInteractable(editable);
    m_UsernameField->SetTextWithoutNotify(name);
}

// Submits immediately for Facebook, without a button press. logintype has to be set before
// CreateBtnClicked, which branches on it; for other kinds only the type is recorded.
void LoginPopup::SetAlreadylinedLoginType(Login_Type kind) {
    logintype = kind;
    if (kind != Login_Type::Facebook) return;
    if (m_UsernameField) m_UsernameField->SetTextWithoutNotify(FacebookController::Instance().DisplayName());
    SetLoading(true);
    CreateBtnClicked();
}

// Switches the source of the name. A pending submit blocks the switch, so its logintype is still
// in force when NetworkIssueHandler repeats it.
void LoginPopup::AutoCreateLogin(Login_Type kind) {
    if (isloginCreating) return;
    if (kind == Login_Type::UserName) {
        if (m_UsernameField) m_UsernameField->SetInteractable(true);
        SetLoading(false);
    } else if (kind == Login_Type::Facebook) {
        if (m_UsernameField)
            m_UsernameField->SetTextWithoutNotify(FacebookController::Instance().DisplayName());
        // The link may finish after the popup is gone, so the callback holds a Ref and tests it
        // before use.
        engine::Ref<LoginPopup> self(this);
        AsyncController::Instance().TryLinkFBAccount([self] {
            if (self) self->CreateBtnClicked();
        });
        SetLoading(true);
    }
    logintype = kind;
}

// Runs on each change of the field, but only judges typed names. Special characters are tested
// first and end the check, so a text that is both too long and holds one shows the character
// message.
void LoginPopup::changeTextListener(const std::string& text) {
    if (logintype != Login_Type::UserName) return;
    if (IsSpecialCharacterExists(text)) {
        SetNameColour(false);
        if (errorimage) errorimage->SetActive(true);
        SetBody(LoginText("key_Specialcharacter"));
        InteractingButtonState(m_BtnOK.get(), false);
        return;
    }
    // Puts the form back to its normal look before the length test, so an earlier error disappears
    // as soon as the text is acceptable. With 17 plain letters the error look is then applied
    // again and the button disabled; with 16 it stays normal. Short or empty text leaves the
    // button enabled and is refused on submit.
    SetNameColour(true);
    SetBody(bodyString);
    if (errorimage) errorimage->SetActive(false);
    InteractingButtonState(m_BtnOK.get(), true);
    if (Utf16Length(text) > static_cast<std::size_t>(maximumCharacters))
        SetExistPopupInformation("", TooLongMessage(), false);
}

// Submits the name for the current logintype. It serves the button, the Facebook link callback and
// the repeat after a network loss, so each of these goes through NameError again.
void LoginPopup::CreateBtnClicked() {
    SendLoginKVA("Custom");
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    auto& controller = AsyncController::Instance();
    if (logintype == Login_Type::UserName) {
        const std::string name = FieldText();
        if (const std::string error = NameError(name, false); !error.empty()) {
            SetExistPopupInformation("", error, true);
            return;
        }
        if (!OkResponse) return;
        controller.SetFirstLastName("", "", "");
        // Calls a copy, because the callback may lead to SetPopUpInformation, which replaces
        // OkResponse while it would still be running.
        auto respond = OkResponse;
        // The waiting state is set before the call, so a callback that rejects the name at once
        // through SetExistPopupInformation has the last word and the form is not left waiting.
        SetLoading(true);
        isloginCreating = true;
        respond(name);
    } else if (logintype == Login_Type::Facebook) {
        auto& fb = FacebookController::Instance();
        const std::string name = fb.DisplayName();
        // The social name becomes the account's user name: it must pass the typed name's checks too.
        if (const std::string error = NameError(name, true); !error.empty()) {
            // Puts the refused name in the field for editing. A display name of "Al" has 2 units,
            // below the minimum of 3, so it appears there with the error, logintype becomes
            // UserName, and the next press reads the field.
            SetLoginUserInfo(true, name);
            SetExistPopupInformation("", error, true);
            return;
        }
        controller.SetFirstLastName(fb.m_FirstName, fb.m_LastName, name);
        if (auto respond = OkResponse) respond(name);
        SetLoading(true);
        isloginCreating = true;
    }
}

// Returns the first failing rule as a translated message. Both limits are inclusive, so 3 to 16
// UTF-16 units pass; the empty name is tested first to get its own message instead of the
// minimum-length one.
std::string LoginPopup::NameError(const std::string& name, bool checkCharacters) {
    const std::size_t length = Utf16Length(name);
    if (name.empty()) return LoginText("key_tryProperUsername");
    if (length < static_cast<std::size_t>(minimumCharacters))
        return LoginText("key_minimum") + std::to_string(minimumCharacters) +
               LoginText("key_CharactersRequired");
    if (length > static_cast<std::size_t>(maximumCharacters)) return TooLongMessage();
    if (checkCharacters && IsSpecialCharacterExists(name)) return LoginText("key_Specialcharacter");
    return {};
}

void LoginPopup::ButtonClickFaceBook() {
    SendLoginKVA("Facebook");
    engine::Ref<LoginPopup> self(this);
    AsyncController::Instance().TryLinkFBAccount([self] {
        if (self) self->CreateBtnClicked();
    });
}

void LoginPopup::ButtonClickGooglePlus() {
    SendLoginKVA("Gplus");
}

void LoginPopup::ClosePopUp() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void LoginPopup::FacebookCallback(bool success) {
    if (success && FacebookController::Instance().IsUserLoggedIn()) AutoCreateLogin(Login_Type::Facebook);
}

// Dims the label along with the button. The label is looked for only on the first child, so a
// button whose text sits elsewhere keeps its full opacity.
void LoginPopup::InteractingButtonState(engine::Button* button, bool active) {
    if (!button) return;
    button->SetInteractable(active);
    auto* t = button->transform();
    if (t->childCount() == 0) return;
    if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        label->color.a = active ? 1.0f : 0.5f;
}

// Values above ONLINE fall back to typed names, unless a submit is pending, in which case
// AutoCreateLogin leaves everything as it is. When ONLINE arrives that pending submit is sent
// again with the name as it stands then.
void LoginPopup::NetworkIssueHandler(NETWORK_SERVER_STATUS status) {
    if (static_cast<int>(status) > static_cast<int>(NETWORK_SERVER_STATUS::ONLINE))
        AutoCreateLogin(Login_Type::UserName);
    else if (status == NETWORK_SERVER_STATUS::ONLINE && isloginCreating)
        CreateBtnClicked();
}

// Compares bytes, which works for UTF-8 because the listed characters are all ASCII and never
// occur inside a multi-byte character. The space is in the list: "a b" is refused, "a_b" and "é"
// are not.
bool LoginPopup::IsSpecialCharacterExists(const std::string& name) {
    return name.find_first_of(SpecialCharacters) != std::string::npos;
}

std::string LoginPopup::GetDisplayName(const std::string& name) const {
    return logintype == Login_Type::Facebook ? FacebookController::Instance().DisplayName() : name;
}

void LoginPopup::SetLoading(bool shown) {
    if (loadingImage) loadingImage->SetActive(shown);
}

void LoginPopup::SetNameColour(bool valid) {
    if (m_UsernameField && m_UsernameField->textComponent)
        m_UsernameField->textComponent->color = valid ? engine::Color::white() : engine::Color::red();
}

void LoginPopup::SetBody(const std::string& text) {
    if (m_BodyText) m_BodyText->SetText(text);
}

std::string LoginPopup::FieldText() const {
    return m_UsernameField ? m_UsernameField->text() : std::string();
}

// Counts UTF-16 units from the UTF-8 lead bytes, so the limits do not depend on the byte length.
// "Zoé" followed by an emoji is 8 bytes but 1 + 1 + 1 + 2 = 5 units. A truncated last character
// only moves the index past the end, which stops the loop.
std::size_t LoginPopup::Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += len == 4 ? 2 : 1;  // a character beyond the basic plane takes a surrogate pair
        i += len;
    }
    return units;
}

std::string LoginPopup::TooLongMessage() {
    return LoginText("key_Maximum") + std::to_string(maximumCharacters) + LoginText("key_Charactersallowed");
}

// Binds widgets and button handlers by name. The callback, the texts and the login state are not
// registered; they are set from code.
ENGINE_COMPONENT(LoginPopup) {
    type.Base<PopUp>();
    type.Field("orText", &LoginPopup::orText)
        .Field("m_TitleText", &LoginPopup::m_TitleText)
        .Field("m_BodyText", &LoginPopup::m_BodyText)
        .Field("m_OkText", &LoginPopup::m_OkText)
        .Field("m_UsernameField", &LoginPopup::m_UsernameField)
        .Field("errorimage", &LoginPopup::errorimage)
        .Field("m_BtnOK", &LoginPopup::m_BtnOK)
        .Field("loadingImage", &LoginPopup::loadingImage)
        .Field("btnFacebook", &LoginPopup::btnFacebook)
        .Field("btngoogle", &LoginPopup::btngoogle)
        .Method("CreateBtnClicked", &LoginPopup::CreateBtnClicked)
        .Method("ButtonClickFaceBook", &LoginPopup::ButtonClickFaceBook)
        .Method("ButtonClickGooglePlus", &LoginPopup::ButtonClickGooglePlus)
        .Method("ClosePopUp", &LoginPopup::ClosePopUp);
}
