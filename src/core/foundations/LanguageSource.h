#pragma once
#include <map>
#include <string>
#include <vector>

/// One localisation table: the languages in column order and each term's texts.
class LanguageSource {
public:
    std::vector<std::string> m_languages;
    std::map<std::string, std::vector<std::string>> m_terms;

    /// Merges a CSV table (first row: "Key" then the language names; a term per row). Rows replace terms of
    /// the same key, other terms stay. Returns an error text, empty on success.
    std::string Import_CSV(const std::string& category, const std::string& csv, char separator);
    /// The term's text in the language, or absent.
    const std::string* Translation(const std::string& key, const std::string& language) const;
};
