/*
 * Each helper takes a view and returns a new string, so no result points into its input. The case
 * conversions and the case-blind comparison rest on the same ASCII range checks, the latter
 * without building copies. Trimming finds the surviving range first and copies once.
 */
#include "engine/core/TextHelpers.h"

#include <charconv>

namespace engine {

namespace {

char LowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string TextHelpers::ToLower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = LowerByte(c);
    return out;
}

std::string TextHelpers::ToUpper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = UpperByte(c);
    return out;
}

bool TextHelpers::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Also keeps `b[i]` in range: the loop counts by the size of `a` alone.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerByte(a[i]) != LowerByte(b[i])) return false;
    return true;
}

std::string TextHelpers::Trim(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // Empty or all blanks. Going on would hand npos to substr as a start, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::string TextHelpers::TrimEnd(std::string_view text, std::string_view blanks) {
    const auto last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::vector<std::string> TextHelpers::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // ",a," is cut at 0 and 2, leaving `from` at 3, the size: substr accepts that and yields the
    // last empty part.
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    parts.emplace_back(text.substr(from));
    return parts;
}

namespace {

// The shortest round trip of a double needs at most 24 characters ("-2.2250738585072014e-308"): no error is
// possible with this buffer.
template <class T>
std::string Shortest(T value) {
    // to_chars writes no terminator, hence the string is built from the pointer range.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

}  // namespace

std::string TextHelpers::ShortestText(double value) {
    return Shortest(value);
}

std::string TextHelpers::ShortestText(float value) {
    return Shortest(value);
}

}  // namespace engine
