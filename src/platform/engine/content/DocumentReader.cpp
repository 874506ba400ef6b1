#include "engine/content/DocumentReader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Serves one text only: after a failure the cursor and depth stay where they stopped. It points
// into the caller's text, which must outlive the pass.
class DocumentReaderPass {
public:
    DocumentReaderPass(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    bool Document(nlohmann::json& out) {
        if (!Value(out)) return false;
        // White space may follow the value, but anything else refuses the whole text, so "1 2"
        // fails although 1 was read.
        SkipSpace();
        return m_p == m_end;
    }

private:
    const char* m_p;
    const char* m_end;
    // Objects and arrays open at the cursor. Only a successful close lowers it; a failure ends the
    // pass, so it needs no unwinding.
    int m_depth = 0;

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    // Bytes that end a string's plain run: its closing quote, an escape, a control byte or one outside ASCII.
    static bool EndsRun(char c) {
        // Where char is signed, a byte such as 0xC3 is negative and would fail the >= 0x80 test
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u >= 0x80 || c == '"' || c == '\\';
    }

    // Content files are indented: half their bytes are white space, and a string's text runs on for a while.
    // Both are skipped sixteen bytes at a time where the machine has the vector instructions.
    void SkipSpace() {
        if (m_p < m_end && !IsSpace(*m_p)) return;  // most tokens follow one another directly
#ifdef __SSE2__
        // A full sixteen bytes must remain, or the load would read past the text; the byte loop
        // below takes the shorter tail.
        while (m_end - m_p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
            const __m128i space = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
            // Bit i stands for byte i. Three spaces before a '{' and other text give a mask ending
            // in binary 0111; inverted, its lowest set bit is 3, the distance to the brace. The
            // 0xFFFF drops the upper bits that the inversion sets, which would otherwise make an
            // all-space block look as if it ended.
            const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFu;
            if (other) {
                m_p += __builtin_ctz(other);
                return;
            }
            m_p += 16;
        }
#endif
        while (m_p < m_end && IsSpace(*m_p)) ++m_p;
    }

    void SkipPlainRun() {
#ifdef __SSE2__
        while (m_end - m_p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
            // Signed, a byte below 0x20 or from 0x80 up is less than 0x20.
            const __m128i ends = _mm_or_si128(
                _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)),
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
            // The count of trailing zeros is undefined for 0, so it is taken only when some byte
            // ends the run.
            if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ends))) {
                m_p += __builtin_ctz(mask);
                return;
            }
            m_p += 16;
        }
#endif
        while (m_p < m_end && !EndsRun(*m_p)) ++m_p;
    }

    // On success the cursor stands just after the value; white space behind it is left to the
    // caller.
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
                // Also where stray punctuation ends up: in "[1,]" the ']' after the comma reaches
                // Number, which refuses it for want of a digit.
                return Number(out);
        }
    }

    // The length is compared first so the view stays inside the text. What follows the word is not
    // looked at: in "truex" the caller refuses the x.
    bool Word(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(m_end - m_p) < n ||
            std::string_view(m_p, n) != std::string_view(word, n))
            return false;
        m_p += n;
        return true;
    }

    bool Object(nlohmann::json& out) {
        // Checked before going deeper, since each level of nesting is a further round of recursion
        // on the stack.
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
            // The key may have been moved into the map on the round before, and String appends, so
            // it has to start empty.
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
            // The element is filled where it lies. The reference holds during the nested read
            // because this array grows again only after Value returns.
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
            SkipPlainRun();
            out.append(run, m_p);
            if (m_p == m_end) return false;
            if (*m_p == '"') {
                ++m_p;
                return true;
            }
            // The second test keeps m_p[1] below from reading past a text that ends in a
            // backslash.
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

    // Checks the JSON grammar first and converts after, as from_chars alone is laxer. A leading
    // zero ends the integer part, so "01" leaves the 1 for the caller to refuse.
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
            // A fraction or exponent makes a double whatever the value: "1e2" becomes 100.0, not
            // the integer 100.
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
                // 18446744073709551615 still fits here; one more is out of range and falls through
                // to the double below.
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

// When this returns false, `out` may already hold part of the document, so its content counts only
// after true. Empty text returns false.
bool DocumentReader::Read(std::string_view text, nlohmann::json& out) {
    return DocumentReaderPass(text.data(), text.data() + text.size()).Document(out);
}

}  // namespace engine
