#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// Text helpers.
class stringExtension {
public:
    static bool isNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool isNotEmpty(const std::string& text) { return !text.empty(); }
    /// "True"/"False" in any letter case; false for anything else.
    static bool ToBool(const std::string& text);
    /// The invariant-form float; 0 when empty or unparsable.
    static float ToFloat(const std::string& text);
    /// Blank-separated parts; 0 where a part is missing.
    static engine::Vector3 ToVector(const std::string& text);
    static engine::Color ToColor(const std::string& text);
    /// The seconds of the time of day of `text` read with exactly `format` (yyyy MM M dd d HH H mm m ss s
    /// and literal characters); 0 with a logged error when the text does not match.
    static double ToSeconds(const std::string& text, const std::string& format);
    /// "hh:mm:ss", preceded by "dd:" when there is at least one whole day.
    static std::string ToTime(double seconds);
    /// `format` with the value as its single argument "{0}" (a ":D2"-style width is honoured).
    static std::string ToFormat(int value, const std::string& format);
    /// Whole seconds from the saved local date-time to now; 0 when the text does not parse.
    static long long SecondsPased(const std::string& text);
    /// Part `index` of the text split at "/"; empty when there is none.
    static std::string GetComponent(const std::string& text, int index);
};
