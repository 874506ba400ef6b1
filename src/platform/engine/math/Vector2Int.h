/*
 * Provides an exact integer vector and the hash that lets it key unordered containers. Arithmetic
 * stays in int, with lengths and distances converted to float only for the square root. It widens
 * to Vector2 implicitly, while the way back goes through the named floor, ceil and round
 * functions, so the rounding is chosen explicitly.
 */
#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

/// A 2D integer vector (grid cells, pixel sizes); equality is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // The sum must fit in an int, since signed overflow is undefined: a component of 46340 still
    // squares within range, 46341 does not.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY) { *this = {newX, newY}; }
    /// Clamps each component into [min, max].
    void Clamp(const Vector2Int& min, const Vector2Int& max);
    /// 0 is x; anything else reads/writes y.
    int& operator[](int index) { return index == 0 ? x : y; }
    constexpr int operator[](int index) const { return index == 0 ? x : y; }
    /// Widens to a float vector.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(const Vector2Int& o) const { return {x * o.x, y * o.y}; }
    // The factor is an int, so a float argument is truncated first and v * 0.5f multiplies by 0.
    // Convert to Vector2 for fractional scaling.
    constexpr Vector2Int operator*(int d) const { return {x * d, y * d}; }
    // Truncates toward zero: (-3, 3) / 2 gives (-1, 1), so this is not a floor for negative cells.
    // d must not be zero.
    constexpr Vector2Int operator/(int d) const { return {x / d, y / d}; }
    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    Vector2Int& operator*=(int d) { return *this = *this * d; }
    // Compares both components exactly, and the hash below depends on that: equal keys must hash
    // alike. The compiler derives != from it.
    constexpr bool operator==(const Vector2Int& o) const = default;

    /// "(x, y)".
    std::string ToString() const;

    // The difference and its squared length are computed in int, so the range limit of
    // sqrMagnitude() applies to the gap between the points.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b);
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return a * b; }
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    /// Halves round to even, as Mathf::RoundToInt.
    static Vector2Int RoundToInt(const Vector2& v);
};

constexpr Vector2Int operator*(int d, const Vector2Int& v) {
    return v * d;
}

}  // namespace engine

/// Integer vectors key grid maps.
template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        size_t h = std::hash<int>{}(v.x);
        // Mixing in the shifted hash of x makes the order of the components count, so (1, 2) and
        // (2, 1) are not combined symmetrically as a plain XOR would do. A field added to the
        // equality can be mixed in here the same way.
        h ^= std::hash<int>{}(v.y) + 0x9e3779b9u + (h << 6) + (h >> 2);
        return h;
    }
};
