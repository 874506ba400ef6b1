/*
 * Implements the 2D vector operations that need Mathf, Vector3 or more than a one-line formula.
 * Angles are computed in radians and returned in degrees, and smoothing is handed to the 3D
 * version.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity};
}
Vector2 Vector2::negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // The length test also keeps a zero vector from being divided by zero.
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector2::ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
    return buffer;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqrDist = delta.sqrMagnitude();
    // The zero test protects the division below. A negative step skips the arrival test, as its
    // square would look like a positive reach, and so moves away from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // Vectors too short to have a direction count as having no angle between them.
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Expects a unit normal: (1, -1) reflected about (0, 1) gives (0, 2) + (1, -1) = (1, 1).
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    // Comparing squares avoids a square root for vectors already within the limit.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 velocity(currentVelocity);
    Vector3 result =
        Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, maxSpeed, deltaTime);
    // The updated velocity must go back to the caller, who passes it in again on the next step.
    currentVelocity = velocity.xy();
    return result.xy();
}

}  // namespace engine
