#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A string table: terms by key, each with a text per language. Imported from CSV whose first row names the
/// columns: "Key", optional "Type" and "Desc", then one column per language ("English" or "English [en]").
class LanguageSource {
public:
    enum class UpdateMode { Replace = 0, Merge = 1, AddNewTerms = 2 };

    struct Language {
        std::string name;
        std::string code;
    };
    struct Term {
        std::string key;
        std::string type;
        std::string description;
        std::vector<std::string> texts;  // by language index
    };

    /// Imports a table; an empty text when it worked, else what went wrong (nothing is changed then).
    std::string ImportCSV(const std::string& text, UpdateMode mode = UpdateMode::Merge, char separator = ',',
                          const std::string& category = "");

    const std::vector<Language>& languages() const { return m_languages; }
    int GetLanguageIndex(const std::string& nameOrCode) const;
    bool ContainsTerm(const std::string& key) const { return m_terms.count(key) > 0; }
    const Term* GetTerm(const std::string& key) const;
    std::vector<std::string> GetTermsList() const;
    /// The term's text in a language; nullopt when the term or the text is missing.
    std::optional<std::string> GetTranslation(const std::string& key, const std::string& language) const;
    void ClearAll();

private:
    int AddLanguage(const std::string& name, const std::string& code);
    std::vector<Language> m_languages;
    std::map<std::string, Term> m_terms;
};

}  // namespace engine
