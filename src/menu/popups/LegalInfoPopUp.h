#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/popups/DoneButtonPopup.h"

class KVPermissionPlugin;

/// The legal notice of the first launch: three documents read page by page; accepting records the
/// acceptance and resumes the start-up. The back key cannot close it.
class LegalInfoPopUp : public DoneButtonPopup {
public:
    static constexpr const char* ACCEPTED_KEY = "LegalInfoPopUpAccepted";

    engine::Ref<engine::GameObject> m_buttonsContainer, m_contentContainer, m_backBtn;
    engine::Ref<engine::GameObject> m_previousNextBtnContainer, m_nextBtn, m_previousBtn;
    engine::Ref<engine::Text> m_scrollContent;
    engine::Ref<engine::GameObject> m_contentForScroll;
    std::vector<std::string> m_EULAContent, m_PrivacyPolicyContent, m_TermsAndConditionContent;
    std::vector<std::string> m_scrollContentSequenceWise;
    int m_currentIndex = 0;
    /// The three documents' web pages (template settings).
    std::string m_EULAUrl, m_PrivacyPolicyUrl, m_TermsUrl;

    void Start() override;
    void Update() override;
    void OnAcceptBtnClick();
    /// Older name of the accept button's call.
    void OnAccept() { OnAcceptBtnClick(); }
    void OnEULABtnClick();
    void OnPrivacyPolicyBtnClick();
    void OnTermsBtnClick();
    void OnEULAContentClick() { SetContent(m_EULAContent); }
    void OnPrivacyContentClick() { SetContent(m_PrivacyPolicyContent); }
    void OnTermsContentClick() { SetContent(m_TermsAndConditionContent); }
    void SetContent(const std::vector<std::string>& pages);
    void OnNextBtnClick();
    void OnPreviousBtnClick();
    void OnBackBtnClick();
    void PopulateContent(int index);

private:
    KVPermissionPlugin* m_refAndroidController = nullptr;
};
