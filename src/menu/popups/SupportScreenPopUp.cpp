/*
 * Answers each link button with a click sound and then opens the address held in that button's
 * field. The forum button also closes the most recent popup before it opens its page.
 */
#include "menu/popups/SupportScreenPopUp.h"

#include "audio/AudioController.h"
#include "engine/platform/Application.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(SupportScreenPopUp) {
    using S = SupportScreenPopUp;
    type.Base<DoneButtonPopup>();
    type.Field("m_privacyPolicyUrl", &S::m_privacyPolicyUrl);
    type.Field("m_termsAndConditionsUrl", &S::m_termsAndConditionsUrl);
    type.Field("m_techSupportUrl", &S::m_techSupportUrl);
    type.Field("m_forumUrl", &S::m_forumUrl);
    type.Method("EventPrivacyPolicyBtnClicked", &S::EventPrivacyPolicyBtnClicked);
    // The string is separate from the C++ name: renaming the method does not change it, and a
    // lookup by name depends on this exact spelling.
    type.Method("EventTermsAndConsitionBtnClicked", &S::EventTermsAndConsitionBtnClicked);
    type.Method("EventTechSupportBtnClicked", &S::EventTechSupportBtnClicked);
    type.Method("EventForumBtnClicked", &S::EventForumBtnClicked);
}

namespace {

void SupportClick() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}

}  // namespace

void SupportScreenPopUp::EventPrivacyPolicyBtnClicked() {
    SupportClick();
    engine::Application::OpenURL(m_privacyPolicyUrl);
}

void SupportScreenPopUp::EventTermsAndConsitionBtnClicked() {
    SupportClick();
    engine::Application::OpenURL(m_termsAndConditionsUrl);
}

void SupportScreenPopUp::EventTechSupportBtnClicked() {
    SupportClick();
    engine::Application::OpenURL(m_techSupportUrl);
}

void SupportScreenPopUp::EventForumBtnClicked() {
    SupportClick();
    // m_forumUrl is read after this call, so the popup must outlive it; the service slides a
    // closed popup out before destroying it.
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    engine::Application::OpenURL(m_forumUrl);
}
