/*
 * Reads colours from hex or name text and writes them as hex. Text that starts with '#' goes only
 * to the hex parser, and other text only to a fixed name table. Both directions pass through
 * Color32, so written channels are clamped and rounded to bytes, and HDR values don't survive.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/core/TextHelpers.h"
#include "engine/math/Color32.h"

namespace engine {

namespace {

struct NamedColour {
    std::string_view name;
    // Packed as 0xRRGGBB without alpha; named colours come out opaque.
    uint32_t rgb;
};

// The names rich text and markup accept.
constexpr std::array<NamedColour, 23> kNamed = {{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

// An empty result marks a non-hex character, because 0 is itself a valid digit.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color32> ParseHex(std::string_view hex) {
    // The length alone decides the form, so a lone '#' is refused here, and the digits can't run
    // past the eight slots of d.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<int, 8> d{};
    for (size_t i = 0; i < hex.size(); ++i) {
        auto v = HexDigit(hex[i]);
        if (!v) return std::nullopt;
        d[i] = *v;
    }
    bool shortForm = hex.size() <= 4;
    auto channel = [&](int i) -> uint8_t {
        // A short digit is doubled: 8 * 17 = 136, the same as "88". The long form joins two
        // digits: "1F" is 1 * 16 + 15 = 31.
        return static_cast<uint8_t>(shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1]);
    };
    bool hasAlpha = hex.size() == 4 || hex.size() == 8;
    return Color32(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 255);
}

std::string Hex(const Color32& c, bool withAlpha) {
    char buffer[16];
    if (withAlpha) {
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    }
    return buffer;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text.front() == '#') {
        auto parsed = ParseHex(text.substr(1));
        if (!parsed) return false;
        color = *parsed;
        return true;
    }
    // These values are separate from the Color constants: "green" here is 008000, while
    // Color::green() is full green.
    for (const NamedColour& named : kNamed) {
        if (TextHelpers::EqualsIgnoreCase(text, named.name)) {
            // Each cast keeps only the low byte of the shift: 0xFFA500 gives FF, then FFA5 cut to
            // A5, then 00.
            color = Color32(static_cast<uint8_t>(named.rgb >> 16), static_cast<uint8_t>(named.rgb >> 8),
                            static_cast<uint8_t>(named.rgb), 255);
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    return Hex(Color32(color), false);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    return Hex(Color32(color), true);
}

}  // namespace engine
