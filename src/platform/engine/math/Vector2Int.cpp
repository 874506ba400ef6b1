/*
 * Implements the clamping, text, component-wise extremes and float-to-int conversions of the
 * integer vector, working on each axis independently.
 */
#include "engine/math/Vector2Int.h"

#include <algorithm>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    // The lower bound is applied last, so it wins if the bounds are reversed: min 5 and max 3
    // always give 5.
    x = std::max(min.x, std::min(max.x, x));
    y = std::max(min.y, std::min(max.y, y));
}

std::string Vector2Int::ToString() const {
    char buffer[32];
    // Two ints of up to 11 characters plus punctuation fit in 32 bytes.
    std::snprintf(buffer, sizeof buffer, "(%d, %d)", x, y);
    return buffer;
}

Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

}  // namespace engine
