/*
 * Works on vectors component by component and parses a vector from text.
 */
#include "core/foundations/MathsUtils.h"

#include <cmath>

#include "core/foundations/stringExtension.h"

namespace GeneralUtils {

engine::Vector3 MathsUtils::MultiplyVectors(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
}

engine::Vector3 MathsUtils::Abs(const engine::Vector3& v) {
    return engine::Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

engine::Vector3 MathsUtils::ConvertStringToVector3(const std::string& vectorStr) {
    // Shorter texts cannot hold both brackets, and the size - 2 below would wrap around.
    if (vectorStr.size() < 2) return engine::Vector3(0, 0, 0);
    // The outer characters are dropped unchecked, so a text without brackets loses its first and
    // last character.
    const std::string inner = vectorStr.substr(1, vectorStr.size() - 2);
    float parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto at = inner.find(',', start);
        parts[i] = stringExtension::ToFloat(
            inner.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // Parts not reached keep their 0: "(4,5)" gives (4, 5, 0). Anything after a third comma is
        // ignored.
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return engine::Vector3(parts[0], parts[1], parts[2]);
}

}  // namespace GeneralUtils
