/*
 * Picks a localisation CSV by the device language on Awake, imports it, and makes it the only
 * source before relocalising. Both failure checks return before any shared localisation state is
 * touched, so the previous texts stay in use.
 */
#include "menu/widgets/FontSwitcher.h"

#include <memory>

#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(FontSwitcher) {
    type.Field("m_englishSource", &FontSwitcher::m_englishSource);
    type.Field("m_chineseSource", &FontSwitcher::m_chineseSource);
    type.Field("m_koreanSource", &FontSwitcher::m_koreanSource);
}

const std::string& FontSwitcher::SourceFor(engine::SystemLanguage language) const {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return m_chineseSource;
        case L::Korean:
            return m_koreanSource;
        default:
            return m_englishSource;
    }
}

void FontSwitcher::Awake() {
    using L = engine::SystemLanguage;
    const L language = engine::Application::systemLanguage();
    // French, German, Italian and Spanish count here although SourceFor gives them the English
    // path: they share that file but keep their current language. A language outside this list,
    // such as Japanese, loads the same file and is switched to English below.
    const bool ownSource = language == L::Chinese || language == L::ChineseSimplified ||
                           language == L::ChineseTraditional || language == L::Korean ||
                           language == L::English || language == L::French || language == L::German ||
                           language == L::Italian || language == L::Spanish;
    const std::string& path = SourceFor(language);
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Debug::LogError("FontSwitcher: no localisation source " + path + "; the current one stays");
        return;
    }
    auto source = std::make_shared<LanguageSource>();
    const std::string error = source->ImportCSV(asset->text(), LanguageSource::UpdateMode::Merge, ',', "");
    if (!error.empty()) {
        engine::Debug::LogError("FontSwitcher: source " + path + " is unreadable: " + error);
        return;
    }
    if (!ownSource) LocalizationManager::SetCurrentLanguage("English");
    LocalizationManager::UpdateSources();
    // Assigning the whole list drops the earlier sources, and the shared pointer keeps the new one
    // alive after this method returns.
    LocalizationManager::Sources() = {source};
    LocalizationManager::LocalizeAll(true);
}
