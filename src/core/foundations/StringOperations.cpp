/*
 * Turns numbers into display text: digits with thousands commas, seconds as a clock, and floats in
 * short form. The functions share no state, so call order does not matter.
 */
#include "core/foundations/StringOperations.h"

#include <cmath>
#include <cstdio>

namespace GeneralUtils {

std::string StringOperations::InputCommasIntoNumberString(const std::string& numberString) {
    std::string digits = numberString;
    const bool negative = !digits.empty() && digits[0] == '-';
    // With the sign left in, "-123" would count as four characters and come out as "-,123".
    if (negative) digits.erase(0, 1);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Counts the digits still to come: for "1234567" commas go in before i = 1 and i = 4,
        // where 6 and 3 remain.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

std::string StringOperations::ConvertToTimeString(double inSeconds, int decimalPlaces) {
    if (inSeconds == 100000.0) return "DNF";
    if (inSeconds < 0) inSeconds = 0;
    // Truncates, so 59.9 shows as "00:59" and never rounds up to the next minute.
    const long long s = static_cast<long long>(inSeconds);
    char buf[64];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    std::string out = buf;
    if (decimalPlaces >= 1) {
        const double fraction = inSeconds - static_cast<double>(s);
        // A hair of tolerance so 0.25 * 100 is 25, not 24.999.
        const long long scaled = static_cast<long long>(fraction * std::pow(10.0, decimalPlaces) + 1e-6);
        // Zero padding keeps the place value: 0.05 with two places gives ".05", not ".5".
        std::snprintf(buf, sizeof buf, ".%0*lld", decimalPlaces, scaled);
        out += buf;
    }
    return out;
}

std::string StringOperations::SixDigitNumberString(float value) {
    if (value == static_cast<float>(static_cast<long long>(value)))
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

}  // namespace GeneralUtils
