#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/core/Ref.h"
#include "online/KV_AsyncMultiplayer.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

enum class NETWORK_SERVER_STATUS : int;

/// The popup in which a guest chooses the online user name ("LoginPopup"): a name field with a live
/// character check, a create button with a length check and a social sign-in button. A name submitted
/// while the network is down is sent again when it returns.
class LoginPopup : public PopUp {
public:
    using Login_Type = KV_AsyncMultiplayer::KV_Login_Type;
    static constexpr int minimumCharacters = 3;
    static constexpr int maximumCharacters = 16;
    /// The characters a typed name may not hold; the underscore is allowed.
    static constexpr const char* SpecialCharacters = "~`!@#$%^&*()-+=][{};:\"\\|?/>< ";

    engine::Ref<engine::GameObject> orText;
    engine::Ref<engine::Text> m_TitleText, m_BodyText, m_OkText;
    engine::Ref<engine::InputField> m_UsernameField;
    engine::Ref<engine::GameObject> errorimage;
    engine::Ref<engine::Button> m_BtnOK;
    engine::Ref<engine::GameObject> loadingImage;
    engine::Ref<engine::GameObject> btnFacebook, btngoogle;
    std::function<void(const std::string&)> OkResponse;
    std::string titleString, bodyString, okLabel;
    Login_Type logintype = Login_Type::UserName;
    bool isloginCreating = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPopUpInformation(const std::string& title, const std::string& body,
                             std::function<void(const std::string&)> okResponse, const std::string& label);
    void SetExistPopupInformation(const std::string& errorText, const std::string& body, bool buttonActive);
    void SetSocialLoginUserInfo(bool editable, const std::string& name);
    void SetLoginUserInfo(bool editable, const std::string& name);
    void SetAlreadylinedLoginType(Login_Type kind);

    void CreateBtnClicked();
    void changeTextListener(const std::string& text);
    void ButtonClickFaceBook();
    void ButtonClickGooglePlus();
    void ClosePopUp();
    void FacebookCallback(bool success);
    void GooglePlusCallback(bool) {}

    void InteractingButtonState(engine::Button* button, bool active);
    void AutoCreateLogin(Login_Type kind);
    void NetworkIssueHandler(NETWORK_SERVER_STATUS status);
    static bool IsSpecialCharacterExists(const std::string& name);
    std::string GetDisplayName(const std::string& name) const;

private:
    bool m_listening = false;
    void SetLoading(bool shown);
    void SetNameColour(bool valid);
    void SetBody(const std::string& text);
    std::string FieldText() const;
    static std::size_t Utf16Length(const std::string& text);
    static std::string TooLongMessage();
    /// Why the name cannot be the user name; empty when it can.
    static std::string NameError(const std::string& name, bool checkCharacters);
};
