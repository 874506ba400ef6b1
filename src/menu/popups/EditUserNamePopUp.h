#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/account/AsyncController.h"

/// The user-name editor ("EditUserNamePopup"): checks the name while typed and when confirmed. The online
/// controller opens it and reaches it as its `UserNameEntry`.
class EditUserNamePopUp : public PopUp, public UserNameEntry {
public:
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 16;

    engine::Ref<engine::Text> m_TitleText, m_BodyText, m_DoneText, m_cancelText;
    engine::Ref<engine::InputField> m_UsernameField;
    engine::Ref<engine::GameObject> errorimage;
    engine::Ref<engine::Button> m_BtnDone, m_BtnCancel;
    engine::Ref<engine::GameObject> loadingImage;
    std::function<void(const std::string&)> OkResponse;
    std::string titleString, bodyString, okLabel;
    int minimumCharacters = kMinLength;
    bool isuserupdating = false;
    /// The backend's name of the account (the online controller's by default); confirming it again renames
    /// nothing.
    std::function<std::string()> AccountUsername;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetPopUpInformation(const std::string& currentusername,
                             std::function<void(const std::string&)> inOk) override;
    void UpdateUsernameBtnClicked();
    void changeTextListener();
    /// A forbidden character: the listed punctuation, or any white-space or control character.
    static bool IsSpecialCharacterExists(const std::string& username);
    /// The name's length in characters (UTF-8 code points).
    static int Length(const std::string& username);
    void SetExistPopupInformation(const std::string& errorText, const std::string& bodytext,
                                  bool interaction);
    void SetExistPopupInformation(const std::string& bodytext) override;
    void SetLoginUserInfo(bool iseditable, const std::string& username);
    static void InteractingButtonState(engine::Button* btn, bool interactable);
    /// A network failure during an update retries it.
    void NetworkIssueHandler(NETWORK_SERVER_STATUS status);
    void ClosePopUp();

private:
    std::string Name() const { return m_UsernameField ? m_UsernameField->text() : std::string(); }
    void ShowValid();
};
