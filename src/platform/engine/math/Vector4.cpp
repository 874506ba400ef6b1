/*
 * Holds the out-of-line parts of the four-component vector, with w treated like the other
 * components throughout.
 */
#include "engine/math/Vector4.h"

#include <algorithm>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    // The threshold avoids dividing by zero; a NaN length fails the test too and gives zero.
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector4::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buffer;
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqrDist = delta.sqrMagnitude();
    // Equal points must leave here to avoid 0/0 below, and a negative step must not pass as a
    // reach once squared.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    // b may have any length, but one this short would make the division below blow up.
    if (sqrMag < 1e-30f) return zero();
    return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

}  // namespace engine
