#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    /// The direction is normalised.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    /// "Origin: (...), Dir: (...)".
    std::string ToString() const;
};

}  // namespace engine
