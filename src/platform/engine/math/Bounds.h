#pragma once
#include <cstddef>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4;

/// An axis-aligned box: center and half-size (extents). Faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From the centre and the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    /// Grows to include the point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    /// Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& bounds) const;
    /// The point of the box nearest to point (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box, 0 inside.
    float SqrDistance(const Vector3& point) const;
    bool IntersectRay(const Ray& ray) const;
    /// distance is how far along the ray it enters the box; 0 when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
    /// The smallest box holding every point (a zero box at the origin for none).
    static Bounds Around(const Vector3* points, std::size_t count);
    /// This box placed by `matrix`: the box around its eight transformed corners.
    Bounds Transformed(const Matrix4x4& matrix) const;

    /// "Center: (...), Extents: (...)".
    std::string ToString() const;
};

}  // namespace engine
