#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/LanguageSource.h"

/// The localisation package's facade: the language sources and the current language.
class LocalizationManager {
public:
    static std::vector<std::shared_ptr<LanguageSource>>& Sources() { return s_sources; }
    /// Makes sure the game's one source exists.
    static void UpdateSources();
    /// Texts on screen read their terms on demand, so there is nothing to redraw.
    static void LocalizeAll(bool force = false) { (void)force; }
    /// The term's text in the current language; the key itself when it has none.
    static std::string GetTranslation(const std::string& key);
    static std::string CurrentLanguage() { return s_language; }
    static void SetCurrentLanguage(const std::string& language) { s_language = language; }
    static void Reset();

private:
    static inline std::vector<std::shared_ptr<LanguageSource>> s_sources;
    static inline std::string s_language = "English";
};
