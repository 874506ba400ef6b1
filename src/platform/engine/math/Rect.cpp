/*
 * Implements edge moves, hit tests, coordinate mapping and text for float rectangles. Sizes may be
 * negative: the plain tests use the edges as stored, while the allowInverse forms first pass
 * through Ordered, which works on a copy.
 */
#include "engine/math/Rect.h"

#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The same rectangle with non-negative width and height.
Rect Ordered(const Rect& r) {
    Rect o = r;
    if (o.width < 0) {
        // The origin moves before the sign flips: x 10 with width -4 becomes x 6 with width 4.
        o.x += o.width;
        o.width = -o.width;
    }
    if (o.height < 0) {
        o.y += o.height;
        o.height = -o.height;
    }
    return o;
}

}  // namespace

void Rect::SetXMin(float value) {
    // Read before x changes, because xMax() is computed from x.
    float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::SetYMin(float value) {
    float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

bool Rect::Contains(const Vector2& point) const {
    // With a negative width or height the lower bound lies above the upper one, so no point
    // passes.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    return (allowInverse ? Ordered(*this) : *this).Contains(point.xy());
}

bool Rect::Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Ordered(*this).Overlaps(Ordered(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& n) {
    return {Mathf::Lerp(rect.x, rect.xMax(), n.x), Mathf::Lerp(rect.y, rect.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& p) {
    return {Mathf::InverseLerp(rect.x, rect.xMax(), p.x), Mathf::InverseLerp(rect.y, rect.yMax(), p.y)};
}

std::string Rect::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return buffer;
}

}  // namespace engine
