#include "engine/content/DocumentReader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

class DocumentReaderPass {
public:
    DocumentReaderPass(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    bool Document(nlohmann::json& out) {
        if (!Value(out)) return false;
        SkipSpace();
        return m_p == m_end;
    }

private:
    const char* m_p;
    const char* m_end;
    int m_depth = 0;

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }

    bool Value(nlohmann::json& out) {
        SkipSpace();
        if (m_p == m_end) return false;
        switch (*m_p) {
            case '{':
                return Object(out);
            case '[':
                return Array(out);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                if (!Word("true", 4)) return false;
                out = true;
                return true;
            case 'f':
                if (!Word("false", 5)) return false;
                out = false;
                return true;
            case 'n':
                if (!Word("null", 4)) return false;
                out = nullptr;
                return true;
            default:
                return Number(out);
        }
    }

    bool Word(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(m_end - m_p) < n ||
            std::string_view(m_p, n) != std::string_view(word, n))
            return false;
        m_p += n;
        return true;
    }

    bool Object(nlohmann::json& out) {
        if (++m_depth > DocumentReader::kMaxDepth) return false;
        ++m_p;
        out = nlohmann::json::object();
        auto& members = *out.get_ptr<nlohmann::json::object_t*>();
        SkipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            --m_depth;
            return true;
        }
        std::string key;
        while (true) {
            SkipSpace();
            if (m_p == m_end || *m_p != '"') return false;
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (m_p == m_end || *m_p != ':') return false;
            ++m_p;
            // A repeated member takes the later value, as the library's parser does.
            nlohmann::json& slot = members.try_emplace(std::move(key)).first->second;
            if (!Value(slot)) return false;
            SkipSpace();
            if (m_p == m_end) return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != '}') return false;
            ++m_p;
            --m_depth;
            return true;
        }
    }

    bool Array(nlohmann::json& out) {
        if (++m_depth > DocumentReader::kMaxDepth) return false;
        ++m_p;
        out = nlohmann::json::array();
        auto& items = *out.get_ptr<nlohmann::json::array_t*>();
        SkipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            --m_depth;
            return true;
        }
        while (true) {
            items.emplace_back();
            if (!Value(items.back())) return false;
            SkipSpace();
            if (m_p == m_end) return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != ']') return false;
            ++m_p;
            --m_depth;
            return true;
        }
    }

    // Appends the text of the string at the cursor (its opening quote) to `out`.
    bool String(std::string& out) {
        ++m_p;
        while (true) {
            const char* run = m_p;
            while (m_p < m_end) {
                const auto c = static_cast<unsigned char>(*m_p);
                if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
                ++m_p;
            }
            out.append(run, m_p);
            if (m_p == m_end) return false;
            if (*m_p == '"') {
                ++m_p;
                return true;
            }
            if (*m_p != '\\' || m_p + 1 == m_end) return false;  // a control byte or one outside ASCII
            switch (m_p[1]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u (and its surrogate pairs) is the library's
            }
            m_p += 2;
        }
    }

    bool Number(nlohmann::json& out) {
        const char* start = m_p;
        if (*m_p == '-') ++m_p;
        if (m_p == m_end || !IsDigit(*m_p)) return false;
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        bool integral = true;
        if (m_p < m_end && *m_p == '.') {
            integral = false;
            ++m_p;
            if (m_p == m_end || !IsDigit(*m_p)) return false;
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            integral = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (m_p == m_end || !IsDigit(*m_p)) return false;
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        }
        // The library's types: a negative integer signed, another unsigned, one out of their range a double.
        if (integral) {
            if (*start == '-') {
                std::int64_t v = 0;
                if (auto r = std::from_chars(start, m_p, v); r.ec == std::errc() && r.ptr == m_p) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (auto r = std::from_chars(start, m_p, v); r.ec == std::errc() && r.ptr == m_p) {
                    out = v;
                    return true;
                }
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, m_p, d);
        if (r.ec != std::errc() || r.ptr != m_p) return false;  // out of range: the library's to judge
        out = d;
        return true;
    }
};

}  // namespace

bool DocumentReader::Read(std::string_view text, nlohmann::json& out) {
    return DocumentReaderPass(text.data(), text.data() + text.size()).Document(out);
}

}  // namespace engine
