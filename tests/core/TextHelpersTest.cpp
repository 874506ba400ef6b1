/*
 * Pins down the text helpers for case changes, trimming, splitting and number output, mostly with
 * inputs at the edges of their rules. The helpers work on bytes, so several cases hold UTF-8 or
 * Latin-1 bytes that must come through unchanged. Each test stands alone and shares no state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/foundations/TextHelpers.h"

namespace {

using V = std::vector<std::string>;

TEST(TextHelpersTest, CaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(TextHelpers::ToLower(""), "");
    // '@' and '[' stand directly before 'A' and after 'Z' in ASCII, so a range that is off by one
    // would change them.
    EXPECT_EQ(TextHelpers::ToLower("MainUI_09 [Z@]"), "mainui_09 [z@]");
    // The same check for lower case: '`' stands just before 'a' and '{' just after 'z'.
    EXPECT_EQ(TextHelpers::ToUpper("pm am`{"), "PM AM`{");
    // "Ärger" in UTF-8 and a Latin-1 byte: only the ASCII letters move.
    EXPECT_EQ(TextHelpers::ToLower("\xC3\x84RGER \xC0"), "\xC3\x84rger \xC0");
    EXPECT_EQ(TextHelpers::ToUpper("\xC3\xA4rger \xE0"), "\xC3\xA4RGER \xE0");

    EXPECT_TRUE(TextHelpers::EqualsIgnoreCase("", ""));
    EXPECT_TRUE(TextHelpers::EqualsIgnoreCase("HTTPS://", "https://"));
    EXPECT_FALSE(TextHelpers::EqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(TextHelpers::EqualsIgnoreCase("@", "`"));  // 0x40 and 0x60 differ by the case bit only
    // The second bytes, 0x84 and 0xA4, also differ by 0x20 alone, but they are not ASCII letters
    // and so stay different.
    EXPECT_FALSE(TextHelpers::EqualsIgnoreCase("\xC3\x84", "\xC3\xA4"));
}

TEST(TextHelpersTest, TrimRemovesOnlyTheNamedBlanksAtTheEnds) {
    struct Case {
        std::string text, blanks, want;
    };
    // The cases rely on the difference between the two sets: kWhiteSpace includes \v and \f,
    // kBlanks does not.
    const std::string blanks(TextHelpers::kBlanks), all(TextHelpers::kWhiteSpace);
    const Case cases[] = {
        {"", blanks, ""},
        {" \t\r\n", blanks, ""},
        {"\v\f", blanks, "\v\f"},
        {"\v\f", all, ""},
        {" \v a b \f ", all, "a b"},
        {"\t a  b \n", blanks, "a  b"},
        {"\r x \r", " \t", "\r x \r"},
        {" x\r\n", " \t\r", "x\r\n"},
        {"\xC2\xA0x\xC2\xA0", all, "\xC2\xA0x\xC2\xA0"},  // a no-break space is not a blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHelpers::Trim(c.text, c.blanks), c.want) << '"' << c.text << '"';
    // Without a second argument the tab and the space both go, so the default set holds at least
    // these two.
    EXPECT_EQ(TextHelpers::Trim(" a\t"), "a");

    // The end only: leading blanks stay, a text of blanks alone is empty.
    EXPECT_EQ(TextHelpers::TrimEnd(""), "");
    EXPECT_EQ(TextHelpers::TrimEnd(" \r\n"), "");
    EXPECT_EQ(TextHelpers::TrimEnd(" a b\r\n"), " a b");
    // The scan stops at the first character outside the set. The tab is last and not in " ", so
    // the space before it stays too.
    EXPECT_EQ(TextHelpers::TrimEnd("0 \t", " "), "0 \t");
    EXPECT_EQ(TextHelpers::TrimEnd("12  ", " "), "12");
    EXPECT_EQ(TextHelpers::TrimEnd("id\v\f", TextHelpers::kWhiteSpace), "id");
}

TEST(TextHelpersTest, SplitKeepsEveryPart) {
    // The number of parts is the number of separators plus one, so empty text still gives one
    // empty part.
    EXPECT_EQ(TextHelpers::Split("", ','), V{""});
    EXPECT_EQ(TextHelpers::Split(",", ','), (V{"", ""}));
    // Four commas give five parts, with the empty ones at the start, in the middle and at the end
    // kept.
    EXPECT_EQ(TextHelpers::Split(",a,,b,", ','), (V{"", "a", "", "b", ""}));
    EXPECT_EQ(TextHelpers::Split("a;b", ','), V{"a;b"});
    EXPECT_EQ(TextHelpers::Split(" x | y ", '|'), (V{" x ", " y "}));
    EXPECT_EQ(TextHelpers::Split("\xC3\xA9~\xC3\xA8", '~'), (V{"\xC3\xA9", "\xC3\xA8"}));
}

// Each value is written once as a double and once as a float, since the shortest text depends on
// the type: 1/3 needs sixteen digits as a double but eight as a float.
TEST(TextHelpersTest, ShortestTextReadsBackAsTheSameNumber) {
    struct Case {
        double value;
        const char* asDouble;
        const char* asFloat;
    };
    const Case cases[] = {
        {0.1, "0.1", "0.1"},
        {2.5, "2.5", "2.5"},
        {1500, "1500", "1500"},
        {-0.0, "-0", "-0"},
        {16777217, "16777217", "16777216"},  // past a float's 24 bits
        {1e20, "1e+20", "1e+20"},
        {1.0 / 3, "0.3333333333333333", "0.33333334"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextHelpers::ShortestText(c.value), c.asDouble);
        // The cast selects the float form. 16777217 is 2^24 + 1, which a float cannot hold, so it
        // rounds to 16777216 before it is printed.
        EXPECT_EQ(TextHelpers::ShortestText(static_cast<float>(c.value)), c.asFloat);
    }
    // A float widened to a double shows the digits the float really holds.
    EXPECT_EQ(TextHelpers::ShortestText(static_cast<double>(0.1f)), "0.10000000149011612");
    // The longest texts fit.
    EXPECT_EQ(TextHelpers::ShortestText(-std::numeric_limits<double>::max()), "-1.7976931348623157e+308");
    EXPECT_EQ(TextHelpers::ShortestText(-std::numeric_limits<double>::min()), "-2.2250738585072014e-308");
    EXPECT_EQ(TextHelpers::ShortestText(std::numeric_limits<double>::denorm_min()), "5e-324");
    EXPECT_EQ(TextHelpers::ShortestText(-std::numeric_limits<float>::infinity()), "-inf");
}

}  // namespace
