#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A 2D rectangle from (x, y) with width and height; Contains is half-open (max edges are outside).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    /// Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    constexpr Vector2 position() const { return {x, y}; }
    void SetPosition(const Vector2& value) { x = value.x, y = value.y; }
    constexpr Vector2 size() const { return {width, height}; }
    void SetSize(const Vector2& value) { width = value.x, height = value.y; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void SetCenter(const Vector2& value) { x = value.x - width * 0.5f, y = value.y - height * 0.5f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const { return Contains(point.xy()); }
    /// With allowInverse, a negative width or height counts as the mirrored rectangle.
    bool Contains(const Vector3& point, bool allowInverse) const;
    /// True when the interiors overlap (touching edges do not).
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;
    /// Maps (0,0)..(1,1) onto the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    /// The inverse of NormalizedToPoint, clamped to [0,1].
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    constexpr bool operator==(const Rect& o) const = default;
    /// "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;
};

}  // namespace engine
