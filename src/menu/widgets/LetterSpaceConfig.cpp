/*
 * Answers lookups for the current language from two lists held by the shared instance. Both
 * getters go through Find, which refreshes the language first, so a language change takes effect
 * at the next call.
 */
#include "menu/widgets/LetterSpaceConfig.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"

ENGINE_COMPONENT(LetterSpaceConfig) {
    type.Field("LanguageScales", &LetterSpaceConfig::LanguageScales);
    type.Field("LanguagePads", &LetterSpaceConfig::LanguagePads);
}

const LetterSpaceConfig::LangItem* LetterSpaceConfig::Find(const std::vector<LangItem>& items) {
    auto* self = sharedInstance();
    self->currentLanguage = LocalizationManager::CurrentLanguage();
    // The first match wins. The returned pointer refers into `items` and holds only until that
    // list changes.
    for (const auto& item : items)
        if (TextHelpers::EqualsIgnoreCase(item.language, self->currentLanguage)) return &item;
    return nullptr;
}

float LetterSpaceConfig::GetPad() {
    const auto* item = Find(sharedInstance()->LanguagePads);
    return item ? item->value : 0.0f;
}

bool LetterSpaceConfig::GetScale(float& scale) {
    const auto* item = Find(sharedInstance()->LanguageScales);
    scale = item ? item->value : 0.0f;
    // Tells a listed scale of 0 from a missing entry.
    return item != nullptr;
}
