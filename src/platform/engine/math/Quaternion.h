#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Angles are degrees; Euler angles apply z, then x, then y (roll, pitch, yaw), so
/// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
/// Equality means "the same rotation within float noise" (Dot > 1 - 1e-6).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    /// The Euler angles of this rotation, each in [0, 360). At +-90 degrees pitch the whole turn about the
    /// vertical goes into y and z is 0.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    /// Turns by angle degrees about axis (clockwise looking along the axis); a zero axis gives identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Angle in degrees [0, 360] and unit axis; identity gives angle 0 about the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// A rotation whose forward is along forward and whose up is as close to upwards as it can be; a zero
    /// forward gives identity, an upwards parallel to forward turns forward() onto forward by the shortest
    /// arc.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }
    /// The shortest rotation taking the direction from onto the direction to.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    /// The rotation whose local axes are the given (orthonormal) right, up and forward.
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);

    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear blend along the shorter arc; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Unit length; a (near) zero quaternion becomes identity.
    static Quaternion Normalize(const Quaternion& q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    /// Applies o first, then this.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    /// Rotates the vector.
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - kEpsilon; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    /// "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)".
    std::string ToString() const;
};

}  // namespace engine
