/*
 * Loads localisation tables from CSV and looks texts up by key and language. ParseCsv turns the
 * whole text into rows first, and Import_CSV then merges them into m_languages and m_terms. A
 * language's position in m_languages is the index of its text in each term's vector, so both must
 * stay in step.
 */
#include "core/foundations/LanguageSource.h"

#include <algorithm>

namespace {

/// Splits CSV rows into cells; quoted cells may hold separators, doubled quotes and line feeds.
bool ParseCsv(const std::string& text, char sep, std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    // A quote switches the quoted state on, and while it lasts separators and line feeds are plain
    // text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one: "a""b" in quotes yields
            // a"b, and the extra ++i skips the second quote of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == sep) {
            row.push_back(std::move(cell));
            cell.clear();
            any = true;
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (quoted) return false;
    // Keeps a last row without a line feed. The flag matters when the cell is empty: "a," at the
    // end still yields two cells, while a text ending in a line feed adds no extra row.
    if (any || !cell.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace

std::string LanguageSource::Import_CSV(const std::string&, const std::string& csv, char separator) {
    std::vector<std::vector<std::string>> rows;
    // Both error returns come before the first change to the members, so a rejected table leaves
    // the earlier content as it was.
    if (!ParseCsv(csv, separator, rows)) return "unterminated quoted cell";
    if (rows.empty() || rows[0].size() < 2) return "no header row";
    const std::vector<std::string> header(rows[0].begin() + 1, rows[0].end());
    // New languages go to the end, so the indexes used by terms already loaded stay valid.
    for (const auto& lang : header)
        if (std::find(m_languages.begin(), m_languages.end(), lang) == m_languages.end())
            m_languages.push_back(lang);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        auto& texts = m_terms[row[0]];
        // Only terms named in this table grow to the new language count; others keep a shorter
        // vector, which Translation allows for.
        texts.resize(m_languages.size());
        for (std::size_t c = 1; c < row.size() && c <= header.size(); ++c) {
            // Columns are matched by language name, not position: with English loaded and a header
            // of French, English, French gets index 1 and the second text column goes to index 0.
            const auto at =
                std::find(m_languages.begin(), m_languages.end(), header[c - 1]) - m_languages.begin();
            texts[static_cast<std::size_t>(at)] = row[c];
        }
    }
    return {};
}

const std::string* LanguageSource::Translation(const std::string& key, const std::string& language) const {
    auto it = m_terms.find(key);
    if (it == m_terms.end()) return nullptr;
    const auto at = std::find(m_languages.begin(), m_languages.end(), language) - m_languages.begin();
    // An unknown language gives an index past the end, and an empty text counts as missing. The
    // returned pointer leads into m_terms, so a later import may invalidate it.
    if (at >= static_cast<long>(it->second.size()) || it->second[static_cast<std::size_t>(at)].empty())
        return nullptr;
    return &it->second[static_cast<std::size_t>(at)];
}
