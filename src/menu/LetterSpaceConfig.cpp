/*
 * Looks up letter spacing for the current language in two configured lists, one of scales and one
 * of pads. Both getters go through Find on the shared instance, so they follow a language change
 * at their next call.
 */
#include "menu/LetterSpaceConfig.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(LetterSpaceConfig) {
    type.Field("LanguageScales", &LetterSpaceConfig::LanguageScales);
    type.Field("LanguagePads", &LetterSpaceConfig::LanguagePads);
}

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

// Stores the current language on the shared instance, then returns the first entry matching it in
// any letter case. The pointer leads into the given list, so it holds only while that list is
// unchanged.
const LetterSpaceConfig::LangItem* LetterSpaceConfig::Find(const std::vector<LangItem>& items) {
    auto* self = sharedInstance();
    self->currentLanguage = LocalizationManager::CurrentLanguage();
    for (const auto& item : items)
        if (SameIgnoringCase(item.language, self->currentLanguage)) return &item;
    return nullptr;
}

float LetterSpaceConfig::GetPad() {
    const auto* item = Find(sharedInstance()->LanguagePads);
    return item ? item->value : 0.0f;
}

// The result tells a configured scale of 0 from a missing entry, which also writes 0.
bool LetterSpaceConfig::GetScale(float& scale) {
    const auto* item = Find(sharedInstance()->LanguageScales);
    scale = item ? item->value : 0.0f;
    return item != nullptr;
}
