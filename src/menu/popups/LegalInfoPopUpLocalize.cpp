/*
 * Replaces a label's text on Awake with the entry configured for the system language, or else the
 * English one.
 */
#include "menu/popups/LegalInfoPopUpLocalize.h"

ENGINE_COMPONENT(LegalInfoPopUpLocalize) {
    type.Field("m_Config", &LegalInfoPopUpLocalize::m_Config);
}

// The exact language is tried over the whole list before English, and the first of duplicate
// entries wins. The result points into m_Config, so it is valid only until that vector changes.
const LegalInfoPopUpLocalize::TextSetting* LegalInfoPopUpLocalize::Find(
    engine::SystemLanguage language) const {
    for (const auto& s : m_Config)
        if (s.m_SelectedLanguage == language) return &s;
    for (const auto& s : m_Config)
        if (s.m_SelectedLanguage == engine::SystemLanguage::English) return &s;
    return nullptr;
}

std::string LegalInfoPopUpLocalize::GetText(engine::SystemLanguage language) const {
    const auto* s = Find(language);
    return s ? s->m_Text : std::string();
}

void LegalInfoPopUpLocalize::Awake() {
    m_TextBox = GetComponent<engine::Text>();
    // Without the language or English the template's own text stays.
    if (const auto* s = Find(engine::Application::systemLanguage()); s && m_TextBox)
        m_TextBox->SetText(s->m_Text);
}
