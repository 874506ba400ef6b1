#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/LanguageSource.h"

namespace engine {

/// The game's string tables: language sources searched in order, the current language with a fallback
/// language, and comparison of texts by the current language's collation rules (ICU).
class LocalizationManager {
public:
    static std::vector<std::shared_ptr<LanguageSource>>& Sources();
    static std::shared_ptr<LanguageSource> AddSource();
    /// Drops empty entries and makes sure the main source exists, so a table can be merged into it; sources
    /// stay in memory (they are filled by imports).
    static void UpdateSources();

    static const std::string& CurrentLanguage();
    /// Sets the language by name or code ("French", "fr") and re-localises every text.
    static void SetCurrentLanguage(const std::string& language);
    /// The code of the current language ("fr"), from the sources or the usual codes for known names.
    static std::string CurrentLanguageCode();
    /// Used when the current language has no text for a term; default "English".
    static void SetFallbackLanguage(const std::string& language);
    static const std::string& FallbackLanguage();
    static std::vector<std::string> GetAllLanguages();
    static bool HasLanguage(const std::string& language);

    /// The term's text in the current language, else in the fallback language; nullopt when neither has one.
    static std::optional<std::string> TryGetTranslation(const std::string& key);
    /// The same, or the key itself when there is no text (what a label shows).
    static std::string GetTranslation(const std::string& key);

    /// Re-applies texts to every Localize component; without force, only those whose text would change.
    static void LocalizeAll(bool force = false);
    /// Raised after the language changed or LocalizeAll ran.
    static Event<> OnLocalizeEvent;

    /// Orders two texts the way the current language sorts them (<0, 0, >0).
    static int CompareStrings(const std::string& a, const std::string& b);
    static int CompareStrings(const std::string& a, const std::string& b, const std::string& languageCode);

    static void ResetForTests();
};

}  // namespace engine
