#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace GeneralUtils {

class MathsUtils {
public:
    static engine::Vector3 MultiplyVectors(const engine::Vector3& vectorA, const engine::Vector3& vectorB);
    static engine::Vector3 Abs(const engine::Vector3& vector);
    /// "(1.5,2,-3)": brackets dropped, three invariant-form floats; missing or bad parts are 0.
    static engine::Vector3 ConvertStringToVector3(const std::string& vectorStr);
};

}  // namespace GeneralUtils
