#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV_Async {

/// Readings of the backend's attribute texts shared by the online layer's records.
struct KV_Text {
    /// "True" in any letter case; anything else (empty included) is false.
    static bool ReadBool(const std::string& text);
    /// A decimal number in the invariant form, the whole text; 0 for anything else.
    static double ReadDouble(const std::string& text);
    /// A number cut toward zero and held within the type's range (NaN gives 0): outside values, such as a
    /// score in another player's report, must not overflow the conversion.
    static std::int32_t ToInt32(double value);
    static std::int64_t ToInt64(double value);
    static float ToFloat(double value);
    /// The shortest invariant text of a number.
    static std::string Number(double value);
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    /// Every occurrence of `from` replaced by `to`.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
};

}  // namespace KV_Async
