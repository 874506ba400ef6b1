/*
 * Provides the 2D float vector as a small value type, with the simple arithmetic inline and
 * constexpr. Length, normalising and equality all build on sqrMagnitude(), and the compound
 * operators build on the binary ones, so a change to one of those bases carries through to the
 * rest. The static forms of normalising and length forward to the members.
 */
#pragma once
#include <cmath>
#include <string>

namespace engine {

// Declared only, which is enough for a reference parameter; the constructor that reads its fields
// is defined in the .cpp.
struct Vector3;

/// A 2D vector or point; equality is approximate (squared distance below 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The length at or below which normalized() returns zero.
    static constexpr float kEpsilon = 1e-5f;
    // Compared in Angle with the product of the two lengths, not with a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    /// Drops z.
    explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static Vector2 positiveInfinity();
    static Vector2 negativeInfinity();

    // Needs no square root, so it suits comparing distances. Components beyond about 1.8e19
    // overflow the square to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit length, or zero when too short to have a direction.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector2 Normalize(const Vector2& v) { return v.normalized(); }
    static float Magnitude(const Vector2& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Changes this vector in place, whereas the static Scale returns a new one.
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    /// 0 is x, 1 is y; anything else is a programming error and reads/writes y.
    float& operator[](int index) { return index == 0 ? x : y; }
    constexpr float operator[](int index) const { return index == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    /// Component-wise, as the engine does for 2D vectors.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    // Divisors are not checked; a zero component gives infinity or NaN under IEEE arithmetic.
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    // The whole result is computed before it is assigned, so o may be this same vector, as in v +=
    // v.
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // The limit is about kEpsilon squared, so vectors closer than roughly 1e-5 are equal. This is
    // not transitive: with x at 0, 0.8e-5 and 1.6e-5, each neighbouring pair is equal but the
    // outer two are not. That makes it unfit as a key comparison for hashing. A NaN component
    // makes the result false.
    constexpr bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    /// "(x.xx, y.yy)".
    std::string ToString() const;

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // t outside [0, 1] extrapolates: from 0 to 10 with t 1.5 gives 15. Lerp clamps t and then
    // calls this.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Returns target itself once it is within reach, so repeated calls with a positive step land
    // on it exactly rather than overshooting.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to);
    /// Degrees, positive when to is counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    /// Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // currentVelocity is both input and output; keep one variable per smoothed value and pass it
    // in on each call.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// Lets the scalar stand on the left; the member operator covers only vector * scalar.
constexpr Vector2 operator*(float d, const Vector2& v) {
    return v * d;
}

}  // namespace engine
