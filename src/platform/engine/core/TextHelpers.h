#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The one set of text helpers, for the engine and the game alike. They work byte by byte and change only the
/// ASCII letters, whatever the process locale: bytes of UTF-8 sequences and other non-ASCII bytes pass
/// through untouched.
class TextHelpers {
public:
    /// Space, tab, carriage return and line feed: what most content and server texts are trimmed of.
    static constexpr std::string_view kBlanks = " \t\r\n";
    /// All of the C locale's white space: `kBlanks` plus vertical tab and form feed.
    static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    /// Equal when each pair of bytes is equal once ASCII letters are lower-cased.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// The text without the leading and trailing bytes found in `blanks`; empty when nothing else is left.
    static std::string Trim(std::string_view text, std::string_view blanks = kBlanks);
    /// The text without the trailing bytes found in `blanks`; leading ones stay.
    static std::string TrimEnd(std::string_view text, std::string_view blanks = kBlanks);
    /// The parts between separators, empty ones included: "" gives one empty part, ",a," gives "", "a", "".
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// The shortest decimal text that reads back as the same number, in the C locale: 2.5 gives "2.5", 1500
    /// gives "1500", 1e20 gives "1e+20". A float is read back as a float, so 0.1f gives "0.1".
    static std::string ShortestText(double value);
    static std::string ShortestText(float value);
};

}  // namespace engine
