/*
 * Holds the out-of-line parts of the integer vector: limits, text, and the conversions from float
 * vectors, which hand one component at a time to the matching Mathf rounding.
 */
#include "engine/math/Vector3Int.h"

#include <algorithm>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    // min is applied last and wins if the bounds cross: 5 with min 3 and max 1 gives 3.
    x = std::max(min.x, std::min(max.x, x));
    y = std::max(min.y, std::min(max.y, y));
    z = std::max(min.z, std::min(max.z, z));
}

std::string Vector3Int::ToString() const {
    // Three 11-character ints, the punctuation and the terminator need 40 bytes at most.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%d, %d, %d)", x, y, z);
    return buffer;
}

Vector3Int Vector3Int::Min(const Vector3Int& a, const Vector3Int& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3Int Vector3Int::Max(const Vector3Int& a, const Vector3Int& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

}  // namespace engine
