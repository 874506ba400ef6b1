#pragma once
#include <cmath>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector or point in left-handed space (+X right, +Y up, +Z forward); equality is approximate
/// (squared distance below 1e-10).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    explicit constexpr Vector3(const Vector2& v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static Vector3 positiveInfinity();
    static Vector3 negativeInfinity();

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit length, or zero when too short to have a direction.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    /// The x and y components.
    constexpr Vector2 xy() const { return {x, y}; }

    /// 0 is x, 1 is y, 2 is z; anything else is a programming error and reads/writes z.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    constexpr float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float d) const { return {x * d, y * d, z * d}; }
    constexpr Vector3 operator/(float d) const { return {x / d, y / d, z / d}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    constexpr bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    /// "(x.xx, y.yy, z.zz)".
    std::string ToString() const;

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross(right, up) == forward and Cross(up, forward) == right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees, negative when the turn from -> to is clockwise looking along axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    /// Turns a towards b as directions and blends their lengths; t clamped to [0,1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Turns current towards target by at most maxRadiansDelta (radians, as the engine's vector version
    /// takes) and changes its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    /// Makes normal unit length and tangent unit length and perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    /// Critically damped spring towards target; never overshoots it.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float d, const Vector3& v) {
    return v * d;
}

}  // namespace engine
