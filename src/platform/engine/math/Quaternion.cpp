/*
 * Creates, blends and converts rotations held as quaternions. Direction-based construction runs
 * through LookRotation, which builds an orthonormal basis for FromBasis and falls back to
 * FromToRotation when up gives no usable side axis. Interpolation ends in the unclamped forms,
 * which take the shorter way round and renormalize. Since q and -q are the same rotation, code
 * that compares or blends two of them has to deal with the sign of their dot product.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    // A tiny negative angle such as -1e-9 becomes just under 360 in double but rounds to 360 as a
    // float, so it is returned as 0 to keep the result in [0, 360).
    return static_cast<float>(wrapped) >= 360.0f ? 0.0 : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The factor order has to match the Ry * Rx * Rz that eulerAngles takes apart, or angles would
    // not survive a round trip.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Read off the rotation matrix R = Ry * Rx * Rz in double: near the poles the float entries
    // lose too much for asin.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12) return Vector3::zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    double r00 = 1 - 2 * (qy * qy + qz * qz);
    double r02 = 2 * (qx * qz + qw * qy);
    double r10 = 2 * (qx * qy + qw * qz);
    double r11 = 1 - 2 * (qx * qx + qz * qz);
    double r12 = 2 * (qy * qz - qw * qx);
    double r20 = 2 * (qx * qz - qw * qy);
    double r22 = 1 - 2 * (qx * qx + qy * qy);
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    double sinPitch = std::clamp(-r12, -1.0, 1.0);
    double pitch = std::asin(sinPitch), yaw, roll;
    // Away from the poles the cosine of the pitch is a common factor in both atan2 arguments and
    // cancels. Within about 0.08 degrees of a pole those entries are nearly zero, and their ratio
    // would be mostly rounding noise.
    if (std::fabs(sinPitch) < 1.0 - 1e-6) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; give it all to yaw.
        yaw = std::atan2(-r20, r00);
        roll = 0.0;
    }
    return {static_cast<float>(WrapDegrees(pitch * kToDeg)), static_cast<float>(WrapDegrees(yaw * kToDeg)),
            static_cast<float>(WrapDegrees(roll * kToDeg))};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    // A quaternion stores the half angle: 90 degrees gives sine and cosine of 45, both 0.7071.
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float cw = std::clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(std::max(0.0f, 1.0f - cw * cw));
    // With almost no sine the axis can't be recovered, so right stands in. w = -1 yields 360
    // degrees, a full turn, which is reported as 0.
    if (s < 1e-6f) {
        axis = Vector3::right();
        if (angle < 1e-3f || angle > 360.0f - 1e-3f) angle = 0.0f;
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s).normalized();
}

Quaternion Quaternion::FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Columns r, u, f of a rotation matrix; the largest-diagonal branch keeps the square root well away
    // from zero.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        // For a rotation matrix the trace is 4w² - 1, so s is 4w and the off-diagonal differences,
        // each 4w times a component, divide down to x, y and z. The identity has trace 3, s = 4
        // and w = 1. The other branches do the same with x, y or z as the divisor.
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // Here upwards is parallel to forward or close to zero, so the cross product gives no side
    // axis and roll is left to FromToRotation.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Up is rebuilt at right angles to f, so upwards only has to point roughly the right way.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float dot = Vector3::Dot(a, b);
    if (dot < -1.0f + 1e-6f) {
        // Opposite: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a itself lies along x, the first cross product vanishes; up is then perpendicular
        // enough to use.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (axis * sin, 1 + cos) points the same way as the half-angle quaternion, so normalizing
    // replaces the trigonometry. Opposite directions are handled above because all four parts
    // would go to zero.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < 1e-30f) return identity();
    // Dividing the conjugate by the squared length also inverts non-unit input: w = 2 alone gives
    // n = 4 and w = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {  // the other hemisphere holds the same rotation by the shorter way
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near-equal inputs make sinTheta approach zero and the weights below unstable, while a
    // straight blend is almost identical over so small an arc.
    if (cosTheta > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(std::min(cosTheta, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle snaps tiny differences to exactly 0, and that case must leave before the division.
    // Otherwise 90 degrees apart with a step of 30 gives t = 1/3; a negative step extrapolates
    // away from the target.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = std::min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    // Catches zero, infinite and NaN lengths, so callers get a valid rotation.
    if (mag < Mathf::Epsilon || !std::isfinite(mag)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + w t + u x t with u the vector part and t = 2 u x v.
    Vector3 u(x, y, z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

std::string Quaternion::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buffer;
}

}  // namespace engine
