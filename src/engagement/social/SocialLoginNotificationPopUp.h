#pragma once
#include <functional>

#include "engine/Engine.h"

enum class NETWORK_SERVER_STATUS : int;

/// The popup that asks the player to link the account with the social network. Its close callback runs
/// once, whether the popup closes by its button or by being hidden. Until the menu shell's popup service
/// lands, closing the top popup means hiding this one.
class SocialLoginNotificationPopUp : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "SocialLoginNotificationPopup";

    engine::Ref<engine::GameObject> m_btnFB;
    engine::Ref<engine::GameObject> m_btngplus;
    engine::Ref<engine::GameObject> loading;
    std::function<void()> closeCallback;

    void OnEnable() override;
    void OnDisable() override;

    void SetPopUpInfo(std::function<void()> callback) { closeCallback = std::move(callback); }
    void ButtonClickFaceBook();
    void FacebookLinkSuccessCallback();
    void ClosePopUp();
    void ButtonClickGooglePlus() {}
    void GooglePlusCallback();
    /// Listens to the account controller's network status while shown; nothing changes on it.
    void OnNetworkStatus(NETWORK_SERVER_STATUS) {}

private:
    void RunCloseCallback();
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};
