/*
 * Defines a three-int vector that can serve as an exact key for grid cells. It turns into a
 * Vector3 implicitly, while the way back must name its rounding: floor, ceiling or nearest. The
 * hash at the end reads the same three components that equality compares, so a change to one must
 * be matched in the other.
 */
#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// A 3D integer vector (grid cells); equality is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // The sum is formed in int and must fit there, also for magnitude and Distance: (30000, 30000,
    // 0) gives 1.8 billion and fits, but 30000 on all three axes would need 2.7 billion.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    /// Clamps each component into [min, max].
    void Clamp(const Vector3Int& min, const Vector3Int& max);
    /// 0 is x, 1 is y; anything else reads/writes z.
    int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    constexpr int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }
    /// Widens to a float vector.
    constexpr operator Vector3() const {
        // A float holds whole numbers exactly only up to 2^24, so 16777217 becomes 16777216.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(const Vector3Int& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3Int operator*(int d) const { return {x * d, y * d, z * d}; }
    // Integer division drops the fraction towards zero, so -3 / 2 is -1, whereas flooring -1.5
    // gives -2. d must not be zero.
    constexpr Vector3Int operator/(int d) const { return {x / d, y / d, z / d}; }
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    Vector3Int& operator*=(int d) { return *this = *this * d; }
    // The defaulted comparison covers each member, and the compiler derives != from it.
    constexpr bool operator==(const Vector3Int& o) const = default;

    /// "(x, y, z)".
    std::string ToString() const;

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    /// Halves round to even, as Mathf::RoundToInt.
    static Vector3Int RoundToInt(const Vector3& v);
};

constexpr Vector3Int operator*(int d, const Vector3Int& v) {
    return v * d;
}

}  // namespace engine

/// Integer vectors key grid maps.
template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(const engine::Vector3Int& v) const noexcept {
        size_t h = std::hash<int>{}(v.x);
        // Mixing in shifted copies of h makes the order of components count; a plain xor of the
        // three hashes would give (1, 2, 0) and (2, 1, 0) the same value.
        h ^= std::hash<int>{}(v.y) + 0x9e3779b9u + (h << 6) + (h >> 2);
        h ^= std::hash<int>{}(v.z) + 0x9e3779b9u + (h << 6) + (h >> 2);
        return h;
    }
};
