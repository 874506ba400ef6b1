/*
 * Runs the account-link popup: the Facebook button shows the loading object and asks
 * AsyncController to link, and success hides the popup. Closing by ClosePopUp or by being disabled
 * ends in RunCloseCallback, which empties the stored callback so that it runs once.
 */
#include "engagement/social/SocialLoginNotificationPopUp.h"

#include "online/account/AsyncController.h"

ENGINE_COMPONENT(SocialLoginNotificationPopUp) {
    type.Field("m_btnFB", &SocialLoginNotificationPopUp::m_btnFB)
        .Field("m_btngplus", &SocialLoginNotificationPopUp::m_btngplus)
        .Field("loading", &SocialLoginNotificationPopUp::loading)
        .Method("ButtonClickFaceBook", &SocialLoginNotificationPopUp::ButtonClickFaceBook)
        .Method("ButtonClickGooglePlus", &SocialLoginNotificationPopUp::ButtonClickGooglePlus)
        .Method("ClosePopUp", &SocialLoginNotificationPopUp::ClosePopUp);
}

void SocialLoginNotificationPopUp::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SocialLoginNotificationPopUp::OnEnable() {
    SetShown(loading, false);
    // Removing first keeps a single subscription even if OnEnable runs again without an OnDisable
    // between.
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &SocialLoginNotificationPopUp::OnNetworkStatus);
    AsyncController::OnNetworkEventTrigger.Subscribe(this, &SocialLoginNotificationPopUp::OnNetworkStatus);
}

void SocialLoginNotificationPopUp::OnDisable() {
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &SocialLoginNotificationPopUp::OnNetworkStatus);
    RunCloseCallback();
}

void SocialLoginNotificationPopUp::RunCloseCallback() {
    // The member is emptied before the call, so a callback that closes the popup again, or sets a
    // new callback, is not disturbed.
    if (auto cb = std::exchange(closeCallback, nullptr)) cb();
}

void SocialLoginNotificationPopUp::ButtonClickFaceBook() {
    // Shown first: the link may succeed before the call returns.
    SetShown(loading, true);
    // The link may finish after the popup is destroyed; the reference then tests false and the
    // callback does nothing.
    engine::Ref<SocialLoginNotificationPopUp> self(this);
    AsyncController::Instance().TryLinkFBAccount([self] {
        if (self) self->FacebookLinkSuccessCallback();
    });
}

void SocialLoginNotificationPopUp::FacebookLinkSuccessCallback() {
    SetShown(loading, false);
    ClosePopUp();
}

void SocialLoginNotificationPopUp::ClosePopUp() {
    // The top popup is this one: hiding it stands in for the popup service's close.
    gameObject()->SetActive(false);
    // Does nothing if hiding the object has already run the callback through OnDisable.
    RunCloseCallback();
}

void SocialLoginNotificationPopUp::GooglePlusCallback() {
    SetShown(loading, false);
}
