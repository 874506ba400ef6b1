/*
 * Checks colour parsing, hex output, HSV conversion and the arithmetic of the float and byte
 * colour types. Many expected values rest on the scale between the two types, where 1.0 stands for
 * 255 and halves round to even.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

// Short forms double each digit, so F80 reads as FF, 88, 00, which is 255, 136, 0. Alpha is 255
// when the text gives none, and names match in either case.
TEST(ColorUtility, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},   {"red", {255, 0, 0, 255}},         {"Orange", {255, 165, 0, 255}},
        {"GREY", {128, 128, 128, 255}},  {"darkblue", {0, 0, 160, 255}},    {"#000000", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // Starts with alpha 0, so "#000000" passes only if the parser really writes the opaque
        // alpha.
        Color parsed = Color::clear();
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text << " " << Color32(parsed).ToString();
    }
    // Covers wrong digit counts, a digit that is not hex, a missing # and a trailing space. A
    // failed parse must leave the caller's colour as it was.
    for (const char* bad :
         {"", "#", "#12", "#12345", "#1234567", "#GG0000", "FF0000", "notacolour", "#FF0000 "}) {
        Color untouched = Color::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Color::magenta()) << bad;
    }
}

TEST(ColorUtility, WritesUpperCaseHex) {
    // 0.5 * 255 = 127.5, which rounds to 128, or 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0.5f)), "0000FF80");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");  // clamped
    // The four channels are 51, 102, 153 and 204 as bytes, whole numbers, so the trip through hex
    // loses nothing.
    Color back;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        std::string("#").append(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f))), back));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, HsvRoundTripAndKnownHues) {
    float h, s, v;
    Color::RGBToHSV(Color(0, 1, 0), h, s, v);
    EXPECT_FLOAT_EQ(h, 1.0f / 3.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    // Red is the largest channel and green minus blue is -0.5, so the hue is -0.5 / 6 = -1/12,
    // which wraps to 11/12.
    Color::RGBToHSV(Color(1, 0, 0.5f), h, s, v);
    EXPECT_NEAR(h, 11.0f / 12.0f, 1e-6f);
    // The grey entry has no saturation, so it must come back right whatever hue it is given.
    for (Color c : {Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.3f), Color(0.5f, 0.5f, 0.5f),
                    Color(0.1f, 0.2f, 0.9f)}) {
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.ToString();
    }
    // With the last argument false, a value of 2 is cut to 1; with true it is kept, giving
    // channels above 1.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 1, 2, false), Color::cyan());
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 2, true), Color(2, 2, 2));
}

TEST(Color, OperatorsAndConversions) {
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color::grey(), Color::gray());
    // The named yellow is a slightly warm one, not pure 255, 255, 0.
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    EXPECT_EQ(Color32(Color(0.5f, 0, 0, 1)).r, 128);  // 127.5 rounds to even
    Color widened = Color32(0, 51, 255, 255);
    EXPECT_EQ(widened, Color(0, 0.2f, 1, 1));
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1).ToString(), "RGBA(1.000, 0.500, 0.250, 1.000)");
}
