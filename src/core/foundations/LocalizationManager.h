#pragma once
// The game reads its texts through the engine's localisation package, under the names it has always used.
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"

using engine::LanguageSource;
using engine::LocalizationManager;

/// The text of a localisation key in the current language, for screens that write many of them.
inline std::string Tr(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}
