/*
 * Defines a four-float vector whose arithmetic, length, dot product and comparison all treat w as
 * an ordinary fourth component. No operation here divides by w or gives it a special meaning, so a
 * caller working with homogeneous points has to do that itself. The compound operators and the
 * static helpers build on the basic operators and member functions, so a change to those reaches
 * them as well.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A 4D vector (homogeneous points, matrix rows and columns); equality is approximate.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which in homogeneous use means a direction; pass 1 for a point that
    // translation should move. Being explicit, the constructor keeps a Vector3 from gaining a w
    // unnoticed.
    explicit constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f)
        : x(v.x), y(v.y), z(z_), w(w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr Vector2 xy() const { return {x, y}; }
    // w counts towards the length, so (0, 0, 0, 1) has length 1 and normalizing a point rescales
    // its w too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector4 Normalize(const Vector4& v) { return v.normalized(); }
    static float Magnitude(const Vector4& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    /// 0..3 are x, y, z, w; anything else is a programming error and reads/writes w.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    constexpr float operator[](int index) const {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
    // There is no zero check: dividing by 0 gives infinities or NaN, which is why normalized()
    // tests the length first.
    constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Vectors closer than about 1e-5 are equal: a gap of 0.000005 squares to 2.5e-11 and passes,
    // 0.00002 squares to 4e-10 and fails. Such equality does not chain from a to b to c, and a
    // vector holding NaN differs even from itself.
    constexpr bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    /// "(x.xx, y.yy, z.zz, w.ww)".
    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // t outside [0, 1] extrapolates: from x = 2 to x = 4, t = 1.5 gives 5.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
};

constexpr Vector4 operator*(float d, const Vector4& v) {
    return v * d;
}

}  // namespace engine
