/*
 * Converts between texts and numbers without throwing on malformed input, and replaces parts of
 * texts.
 */
#include "online/KV_Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/foundations/TextHelpers.h"

namespace KV_Async {

bool KV_Text::ReadBool(const std::string& text) {
    return TextHelpers::ToLower(text) == "true";
}

double KV_Text::ReadDouble(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be used up: "1.5" gives 1.5, while "1.5x", " 1.5", "+1.5" and an empty
    // text give 0.
    return ec == std::errc() && p == end ? v : 0.0;
}

std::int32_t KV_Text::ToInt32(double value) {
    if (std::isnan(value)) return 0;
    // 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

std::int64_t KV_Text::ToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The largest double below 2^63 keeps the conversion defined.
    return static_cast<std::int64_t>(
        std::clamp(std::trunc(value), -9223372036854775808.0, 9223372036854774784.0));
}

float KV_Text::ToFloat(double value) {
    if (std::isnan(value)) return 0;
    // Limits to the largest finite float, so 1e300 or infinity does not become an infinite float.
    return static_cast<float>(std::clamp(value, -3.4028234663852886e38, 3.4028234663852886e38));
}

std::string KV_Text::Number(double value) {
    return TextHelpers::ShortestText(value);
}

std::string KV_Text::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` matches at every position, so the loop would not end.
    if (from.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Skips the inserted text, so "a" to "aa" turns "aba" into "aabaa" and stops.
        pos += to.size();
    }
    return text;
}

}  // namespace KV_Async
