/*
 * Wraps and rounds numbers, and shortens large ones to text by scaling, rounding through Precision
 * and adding a suffix.
 */
#include "core/foundations/Extensions.h"

#include <cmath>

#include "core/foundations/TextHelpers.h"

float Extensions::Repeat(float value, float min, float max) {
    // With a range of 0 to 360, -10 gives 350 and 370 gives 10; both bounds stay as they are.
    if (value < min) return max - (min - value);
    if (value > max) return value - max + min;
    return value;
}

double Extensions::Precision(double value, int digit) {
    const double scale = std::pow(10.0, digit);
    return std::nearbyint(value * scale) / scale;  // default rounding mode: halves to even
}

std::string Extensions::ToUnit(double number, double precisionDigit) {
    const char* suffix = nullptr;
    double scaled = number;
    if (number > 1000000000.0) {
        scaled = number / 1000000000.0;
        suffix = "B";
    } else if (number > 1000000.0) {
        scaled = number / 1000000.0;
        suffix = "M";
    } else if (number > 9999.0) {
        scaled = number / 1000.0;
        suffix = "K";
    }
    // Numbers up to 9999, including all negative ones, skip the rounding, so precisionDigit has no
    // effect on them.
    if (!suffix) return TextHelpers::ShortestText(static_cast<float>(number));
    return TextHelpers::ShortestText(
               static_cast<float>(Precision(scaled, static_cast<int>(precisionDigit)))) +
           suffix;
}
