#pragma once
#include <string>

/// Number helpers.
class Extensions {
public:
    /// One wrap into [min, max] (not a modulo).
    static float Repeat(float value, float min, float max);
    /// Rounded to `digit` places, halves to even.
    static double Precision(double value, int digit);
    /// "12.3K", "1.5M", "2B" above 9999, a million and a billion; smaller numbers as they are.
    static std::string ToUnit(double number, double precisionDigit);
};
