/*
 * Holds translated terms in memory and fills them from a CSV table with one row per key and one
 * column per language. A language's position in the language list is also the index of its text in
 * each term, so adding a language widens the terms as well. Lookups resolve the language name or
 * code to that index first, then read the term's text there.
 */
#include "engine/localization/LanguageSource.h"

#include "engine/core/TextHelpers.h"
#include "engine/localization/CsvReader.h"

namespace engine {

namespace {
/// "English [en]" -> {"English", "en"}.
LanguageSource::Language SplitLanguage(const std::string& header) {
    const std::string h = TextHelpers::Trim(header);
    const auto open = h.rfind('[');
    // For "English [en]" the bracket is at 8 and the size is 12, so the code is the 12 - 8 - 2 = 2
    // characters from 9. Without a closing bracket at the end, the whole header is the name.
    if (open != std::string::npos && h.back() == ']')
        return {TextHelpers::Trim(h.substr(0, open)),
                TextHelpers::Trim(h.substr(open + 1, h.size() - open - 2))};
    return {h, ""};
}
}  // namespace

// Compares without regard to case and returns the first match, or -1. Languages without a code are
// matched by name only, so an empty query doesn't pick one of them through its empty code.
int LanguageSource::GetLanguageIndex(const std::string& nameOrCode) const {
    const std::string want = TextHelpers::ToLower(nameOrCode);
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (TextHelpers::ToLower(m_languages[i].name) == want ||
            (!m_languages[i].code.empty() && TextHelpers::ToLower(m_languages[i].code) == want))
            return static_cast<int>(i);
    return -1;
}

// Returns the existing index when the name matches a known name or code, filling in the code only
// if it was empty.
int LanguageSource::AddLanguage(const std::string& name, const std::string& code) {
    int i = GetLanguageIndex(name);
    if (i >= 0) {
        if (m_languages[static_cast<std::size_t>(i)].code.empty())
            m_languages[static_cast<std::size_t>(i)].code = code;
        return i;
    }
    m_languages.push_back({name, code});
    // Existing terms get an empty text for the new language, keeping their indices in step with
    // the list.
    for (auto& [k, t] : m_terms) t.texts.resize(m_languages.size());
    return static_cast<int>(m_languages.size()) - 1;
}

std::string LanguageSource::ImportCSV(const std::string& text, UpdateMode mode, char separator,
                                      const std::string& category) {
    std::string error;
    const auto rows = CsvReader::Parse(text, separator, &error);
    if (!error.empty()) return error;
    if (rows.empty()) return "the table is empty";
    const auto& header = rows.front();
    if (header.empty() || TextHelpers::ToLower(TextHelpers::Trim(header[0])) != "key")
        return "the first column must be \"Key\"";
    int typeCol = -1, descCol = -1;
    std::vector<std::pair<int, Language>> langCols;
    for (std::size_t c = 1; c < header.size(); ++c) {
        const std::string h = TextHelpers::ToLower(TextHelpers::Trim(header[c]));
        if (h == "type")
            typeCol = static_cast<int>(c);
        else if (h == "desc" || h == "description")
            descCol = static_cast<int>(c);
        else if (!h.empty())
            langCols.emplace_back(static_cast<int>(c), SplitLanguage(header[c]));
    }
    // Clearing waits until the table has parsed and its first header is accepted, so a rejected
    // import leaves the current terms in place.
    if (mode == UpdateMode::Replace) ClearAll();
    std::vector<int> langIndex;
    // Column order in the table may differ from the language order here, so each column is mapped
    // to its language's index.
    for (const auto& [col, lang] : langCols) langIndex.push_back(AddLanguage(lang.name, lang.code));
    const std::string prefix = category.empty() ? "" : category + "/";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || TextHelpers::Trim(row[0]).empty()) continue;
        const std::string key = prefix + TextHelpers::Trim(row[0]);
        // Must be read before the map's operator[] below creates the term. A key repeated in the
        // table counts as existing from its second row on.
        const bool exists = m_terms.count(key) > 0;
        if (exists && mode == UpdateMode::AddNewTerms) continue;
        Term& t = m_terms[key];
        t.key = key;
        t.texts.resize(m_languages.size());
        auto at = [&](int col) {
            // Rows may be shorter than the header; absent cells read as empty.
            return col >= 0 && static_cast<std::size_t>(col) < row.size() ? row[static_cast<std::size_t>(col)]
                                                                          : std::string();
        };
        if (typeCol >= 0) t.type = at(typeCol);
        if (descCol >= 0) t.description = at(descCol);
        for (std::size_t i = 0; i < langCols.size(); ++i) {
            const std::string value = at(langCols[i].first);
            // An empty cell doesn't erase a text that an existing term already has.
            if (!value.empty() || !exists) t.texts[static_cast<std::size_t>(langIndex[i])] = value;
        }
    }
    return "";
}

const LanguageSource::Term* LanguageSource::GetTerm(const std::string& key) const {
    auto it = m_terms.find(key);
    return it == m_terms.end() ? nullptr : &it->second;
}

std::vector<std::string> LanguageSource::GetTermsList() const {
    std::vector<std::string> out;
    for (const auto& [k, t] : m_terms) out.push_back(k);
    return out;
}

std::optional<std::string> LanguageSource::GetTranslation(const std::string& key,
                                                          const std::string& language) const {
    const Term* t = GetTerm(key);
    const int i = GetLanguageIndex(language);
    if (!t || i < 0 || static_cast<std::size_t>(i) >= t->texts.size()) return std::nullopt;
    const std::string& s = t->texts[static_cast<std::size_t>(i)];
    // An untranslated text is reported like an unknown key or language, not as an empty string.
    if (s.empty()) return std::nullopt;
    return s;
}

void LanguageSource::ClearAll() {
    m_languages.clear();
    m_terms.clear();
}

}  // namespace engine
