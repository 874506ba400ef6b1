/*
 * Formats floats for the saved text and logs numbers that do not fit their member.
 */
#include "core/persistence/JsonRecord.h"

#include <cstdio>
#include <cstdlib>

#include "plugins/foundation/Debug.h"

namespace JsonRecord {

void ReportOutOfRange(const char* name, const nlohmann::json& value) {
    KVUtils::Diagnostics::Debug::Log(std::string("JsonRecord: ") + (name && *name ? name : "a member") +
                                     " keeps its value: " + value.dump() + " is out of its range");
}

std::string FloatText(float value) {
    // JSON has no NaN or infinity; Read leaves a float member unchanged on null.
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    if (std::strtof(text, nullptr) != value)
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    std::string out = text;
    if (out.find_first_of(".e") == std::string::npos) {
        out += ".0";
    } else if (const auto e = out.find('e'); e != std::string::npos && out.find('.') == std::string::npos) {
        // The fraction goes before the exponent: 1e10 prints as "1e+10" and becomes "1.0e+10".
        out.insert(e, ".0");
    }
    return out;
}

}  // namespace JsonRecord
