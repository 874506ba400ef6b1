/*
 * Supplies the float vector operations kept out of the header, from projection to damped motion.
 * The functions that turn one vector towards another share a route: lengths and unit directions
 * are taken, acos of a clamped dot product gives the angle, and a helper swings the direction
 * round an axis. Vectors too short to have a direction are blended or stepped in a straight line
 * instead. Nothing is stored between calls, so SmoothDamp's velocity lives with its caller.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Rodrigues' rotation of v about a unit axis.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float radians) {
    // The axis must be unit length. For example, (1, 0, 0) taken a quarter turn about (0, 1, 0)
    // gives (0, 0, -1).
    float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 axis = Vector3::Cross(v, Vector3::right());
    // The first cross product vanishes when v lies along x, so y takes over there.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::up());
    return axis.normalized();
}

}  // namespace

Vector3 Vector3::positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}
Vector3 Vector3::negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector3::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqrDist = delta.sqrMagnitude();
    // The sign test is needed because squaring would make a negative step look like one that
    // reaches; a negative step moves away from target. Equal points must leave here, as the
    // division below would be 0/0. From (0, 0, 0) to (3, 4, 0) with step 2, 25 > 4 and the result
    // is (1.2, 1.6, 0).
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can lift the quotient just past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < 1e-30f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // inNormal must be unit length: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA, dirB = b / lengthB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float angle = std::acos(dot);
    if (angle < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(dirA, dirB);
    // Opposite directions also have a vanishing cross product but still need a turn, so any
    // perpendicular serves as the axis.
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.normalized();
    // Halfway from (2, 0, 0) to (0, 4, 0) is a 45 degree turn at length 3, about (2.12, 2.12, 0).
    return RotateAbout(dirA, axis, angle * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthA = current.magnitude(), lengthB = target.magnitude();
    if (lengthA < kEpsilon || lengthB < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / lengthA, dirB = target / lengthB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return dirB * length;
    Vector3 axis = Cross(dirA, dirB);
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.normalized();
    return RotateAbout(dirA, axis, maxRadiansDelta) * length;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // normal must be settled before tangent is projected against it.
    if (normal == zero()) normal = forward();
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // A tangent that was zero or parallel to normal has nothing left after the projection.
    if (tangent == zero()) tangent = AnyPerpendicular(normal);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp, with the speed limit applied to the whole vector.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.1 give omega 4, x 0.4 and decay about
    // 0.670.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqrDist = change.sqrMagnitude();
    // Shortening change pulls the working target nearer to current, which is how maxSpeed takes
    // effect.
    if (sqrDist > maxChange * maxChange) change = change / std::sqrt(sqrDist) * maxChange;
    Vector3 target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot means output has passed the real target; the velocity is dropped too, or the
    // next call would carry on past it.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
