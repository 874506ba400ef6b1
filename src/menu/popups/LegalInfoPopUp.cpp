/*
 * Runs the legal notice as two views in one popup: a button view, and a reader that SetContent
 * fills with one document's pages. The reader's state is the copied page list and m_currentIndex;
 * next and previous move the index and PopulateContent redraws from it, while back only swaps the
 * views. Accepting stores the preference, closes the popup and then tells the KVPermissionPlugin
 * found in Start to load the scene.
 */
#include "menu/popups/LegalInfoPopUp.h"

#include "core/foundations/LocalizationManager.h"
#include "core/state/KVPermissionPlugin.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "menu/popups/PopupController.h"
#include "plugins/foundation/AndroidUtil.h"

ENGINE_COMPONENT(LegalInfoPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_buttonsContainer", &LegalInfoPopUp::m_buttonsContainer);
    type.Field("m_contentContainer", &LegalInfoPopUp::m_contentContainer);
    type.Field("m_backBtn", &LegalInfoPopUp::m_backBtn);
    type.Field("m_previousNextBtnContainer", &LegalInfoPopUp::m_previousNextBtnContainer);
    type.Field("m_nextBtn", &LegalInfoPopUp::m_nextBtn);
    type.Field("m_previousBtn", &LegalInfoPopUp::m_previousBtn);
    type.Field("m_scrollContent", &LegalInfoPopUp::m_scrollContent);
    type.Field("m_contentForScroll", &LegalInfoPopUp::m_contentForScroll);
    type.Field("m_EULAContent", &LegalInfoPopUp::m_EULAContent);
    type.Field("m_PrivacyPolicyContent", &LegalInfoPopUp::m_PrivacyPolicyContent);
    type.Field("m_TermsAndConditionContent", &LegalInfoPopUp::m_TermsAndConditionContent);
    type.Field("m_EULAUrl", &LegalInfoPopUp::m_EULAUrl);
    type.Field("m_PrivacyPolicyUrl", &LegalInfoPopUp::m_PrivacyPolicyUrl);
    type.Field("m_TermsUrl", &LegalInfoPopUp::m_TermsUrl);
    type.Method("OnAccept", &LegalInfoPopUp::OnAccept);
    type.Method("OnAcceptBtnClick", &LegalInfoPopUp::OnAcceptBtnClick);
    type.Method("OnEULABtnClick", &LegalInfoPopUp::OnEULABtnClick);
    type.Method("OnPrivacyPolicyBtnClick", &LegalInfoPopUp::OnPrivacyPolicyBtnClick);
    type.Method("OnTermsBtnClick", &LegalInfoPopUp::OnTermsBtnClick);
    type.Method("OnEULAContentClick", &LegalInfoPopUp::OnEULAContentClick);
    type.Method("OnPrivacyContentClick", &LegalInfoPopUp::OnPrivacyContentClick);
    type.Method("OnTermsContentClick", &LegalInfoPopUp::OnTermsContentClick);
    type.Method("OnNextBtnClick", &LegalInfoPopUp::OnNextBtnClick);
    type.Method("OnPreviousBtnClick", &LegalInfoPopUp::OnPreviousBtnClick);
    type.Method("OnBackBtnClick", &LegalInfoPopUp::OnBackBtnClick);
}

namespace {
// Skips the call when the object is missing or its own flag already matches, so callers can state
// the wanted view without checking first.
void SetActiveIfChanged(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void OpenPage(const std::string& url) {
    if (!url.empty()) engine::Application::OpenURL(url);
}
}  // namespace

void LegalInfoPopUp::Start() {
    m_currentIndex = 0;
    m_refAndroidController = nullptr;
    // The lookup may find nothing; accepting then stores the preference and closes the popup
    // without starting a load.
    if (auto* go = engine::GameObject::Find("KVPermissionPlugin"))
        m_refAndroidController = go->GetComponent<KVPermissionPlugin>();
}

void LegalInfoPopUp::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void LegalInfoPopUp::OnAcceptBtnClick() {
    engine::PlayerPrefs::SetInt(ACCEPTED_KEY, 1);
    // Copied to a local because closing or destroying the popup may end this object's life, and
    // the plugin is still needed afterwards.
    auto* plugin = m_refAndroidController;
    if (PopupController::Instance())
        CloseCurrentPopup();
    else
        Destroy(gameObject());  // shown without a popup service
    if (plugin) plugin->StartToLoadScene();
}

void LegalInfoPopUp::OnEULABtnClick() {
    OpenPage(m_EULAUrl);
}

void LegalInfoPopUp::OnPrivacyPolicyBtnClick() {
    OpenPage(m_PrivacyPolicyUrl);
}

void LegalInfoPopUp::OnTermsBtnClick() {
    OpenPage(m_TermsUrl);
}

void LegalInfoPopUp::SetContent(const std::vector<std::string>& pages) {
    SetActiveIfChanged(m_backBtn.get(), true);
    SetActiveIfChanged(m_buttonsContainer.get(), false);
    SetActiveIfChanged(m_contentContainer.get(), true);
    m_scrollContentSequenceWise = pages;
    m_currentIndex = 0;
    PopulateContent(0);
}

void LegalInfoPopUp::OnNextBtnClick() {
    if (m_currentIndex + 1 < static_cast<int>(m_scrollContentSequenceWise.size()))
        PopulateContent(++m_currentIndex);
}

void LegalInfoPopUp::OnPreviousBtnClick() {
    if (m_currentIndex > 0) PopulateContent(--m_currentIndex);
}

void LegalInfoPopUp::OnBackBtnClick() {
    SetActiveIfChanged(m_backBtn.get(), false);
    SetActiveIfChanged(m_contentContainer.get(), false);
    SetActiveIfChanged(m_buttonsContainer.get(), true);
}

void LegalInfoPopUp::PopulateContent(int index) {
    // An index outside the list, including any index into an empty document, leaves the text and
    // both arrows as they were.
    if (index < 0 || index >= static_cast<int>(m_scrollContentSequenceWise.size())) return;
    std::string page = m_scrollContentSequenceWise[static_cast<std::size_t>(index)];
    // Pages hold line breaks as a backslash followed by n. Each pass turns the backslash into a
    // real newline and erases the n, so the four characters A, \, n, B become three. Every pass
    // removes one match, which ends the loop; the stored page is untouched because page is a copy.
    for (std::size_t at; (at = page.find("\\n")) != std::string::npos;) {
        page[at] = '\n';
        page.erase(at + 1, 1);
    }
    if (m_scrollContent) m_scrollContent->SetText(page);
    auto* content =
        m_contentForScroll ? dynamic_cast<engine::RectTransform*>(m_contentForScroll->transform()) : nullptr;
    auto* label =
        m_scrollContent ? dynamic_cast<engine::RectTransform*>(m_scrollContent->transform()) : nullptr;
    if (content && label) {
        auto* paging = m_previousNextBtnContainer
                           ? dynamic_cast<engine::RectTransform*>(m_previousNextBtnContainer->transform())
                           : nullptr;
        const float pagingHeight = paging ? paging->rect().height : 0.0f;
        // The text must be set before this, since the preferred size is measured from it. The
        // paging row's height is added so the scroll area has room for the buttons too: 1200 of
        // text and 80 of buttons give 1280.
        content->SetSizeDelta(
            {m_scrollContent->preferredWidth(), m_scrollContent->preferredHeight() + pagingHeight});
        // Y returns to 0 so that a new page does not keep the scroll offset of the last one.
        content->SetAnchoredPosition({label->anchoredPosition().x, 0.0f});
    }
    // Of three pages, the first shows only next, the second both, the third only previous; a
    // single page shows neither.
    const bool last = index + 1 >= static_cast<int>(m_scrollContentSequenceWise.size());
    SetActiveIfChanged(m_nextBtn.get(), !last);
    SetActiveIfChanged(m_previousBtn.get(), index != 0);
}
