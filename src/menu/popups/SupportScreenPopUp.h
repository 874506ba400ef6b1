#pragma once
#include <string>

#include "menu/popups/DoneButtonPopup.h"

/// Links to the legal and support pages, opened in the platform's browser. The addresses are settings of
/// the popup's template.
class SupportScreenPopUp : public DoneButtonPopup {
public:
    std::string m_privacyPolicyUrl = "https://hovren.example/privacy";
    std::string m_termsAndConditionsUrl = "https://hovren.example/terms";
    std::string m_techSupportUrl = "https://hovren.example/support";
    std::string m_forumUrl = "https://hovren.example/forum";

    void EventPrivacyPolicyBtnClicked();
    void EventTermsAndConsitionBtnClicked();
    void EventTechSupportBtnClicked();
    /// Closes the top popup first, then opens the forum.
    void EventForumBtnClicked();
};
