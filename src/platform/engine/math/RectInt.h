/*
 * Describes integer rectangles whose stored size may be negative. The edge accessors sort each
 * pair of edges, and Contains, Overlaps, min() and max() go through them, so these work the same
 * for mirrored rectangles.
 */
#pragma once
#include <algorithm>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

/// An integer rectangle (pixel regions); Contains is half-open.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : RectInt(position.x, position.y, size.x, size.y) {}

    // With x 5 and width -3, xMin() is 2 and xMax() is 5. position() still returns the stored
    // corner, so it can differ from min().
    constexpr int xMin() const { return std::min(x, x + width); }
    constexpr int yMin() const { return std::min(y, y + height); }
    constexpr int xMax() const { return std::max(x, x + width); }
    constexpr int yMax() const { return std::max(y, y + height); }
    constexpr Vector2Int position() const { return {x, y}; }
    constexpr Vector2Int size() const { return {width, height}; }
    constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    // Dividing by a float keeps the half: x 0 and width 3 give 1.5.
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // max is the exclusive corner. If it lies below min, the stored size is negative.
    void SetMinMax(const Vector2Int& min, const Vector2Int& max) {
        *this = {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr bool Contains(const Vector2Int& p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }
    constexpr bool Overlaps(const RectInt& o) const {
        return o.xMin() < xMax() && o.xMax() > xMin() && o.yMin() < yMax() && o.yMax() > yMin();
    }

    // Compares the stored fields, so a rectangle and its mirrored form covering the same cells are
    // not equal.
    constexpr bool operator==(const RectInt& o) const = default;
    /// "(x:0, y:0, width:0, height:0)".
    std::string ToString() const;
};

}  // namespace engine
