#pragma once
#include <string>

namespace GeneralUtils {

class StringOperations {
public:
    /// "1234567" -> "1,234,567"; a leading "-" is kept in front.
    static std::string InputCommasIntoNumberString(const std::string& numberString);
    /// "mm:ss" or "hh:mm:ss", with `decimalPlaces` digits of the fraction; exactly 100000 is "DNF".
    static std::string ConvertToTimeString(double inSeconds, int decimalPlaces);
    /// A whole value in full ("1234567"), any other to six significant digits ("0.333333", "1.5e-07"), unlike
    /// the round trip of `TextHelpers::ShortestText`.
    static std::string SixDigitNumberString(float value);
};

}  // namespace GeneralUtils
