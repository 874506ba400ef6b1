/*
 * Does the arithmetic of boxes stored as centre and half-size. Most methods work on the min and
 * max corners derived from those two fields, and growing by a point goes through SetMinMax, which
 * turns corners back into the stored form. The containment and overlap tests rely on extents that
 * are not negative.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Matrix4x4.h"

namespace engine {

Bounds Bounds::Around(const Vector3* points, std::size_t count) {
    if (count == 0) return Bounds();
    // Starting from the first point rather than a default box keeps the origin out of the result.
    Bounds b(points[0], Vector3::zero());
    for (std::size_t i = 1; i < count; ++i) b.Encapsulate(points[i]);
    return b;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on x, y and z: i = 5 gives (1, -1, 1).
        const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[i] = matrix.MultiplyPoint3x4(center + Vector3::Scale(extents, sign));
    }
    return Around(corners, 8);
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    // Uses the extents just computed: min 2 and max 6 give extents 2 and centre 4.
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
    // Two opposite corners are enough, since the rest of the box lies between them on every axis.
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

void Bounds::Expand(float amount) {
    extents += Vector3::one() * (amount * 0.5f);
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Max(min(), Vector3::Min(max(), point));
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the earliest exit over the axes.
    Vector3 lo = min(), hi = max();
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to these two faces never crosses them, so it misses unless its origin
        // lies between them. Skipping the axis also avoids dividing by zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        tEnter = std::max(tEnter, std::min(t1, t2));
        tExit = std::min(tExit, std::max(t1, t2));
    }
    // Misses when one axis is left before another is entered, or when the box lies behind the
    // origin. With x inside from 1 to 2 and y from 3 to 4, tEnter is 3 and tExit is 2.
    if (tExit < std::max(tEnter, 0.0f)) {
        distance = 0.0f;
        return false;
    }
    distance = std::max(tEnter, 0.0f);
    return true;
}

std::string Bounds::ToString() const {
    return std::string("Center: ").append(center.ToString()).append(", Extents: ").append(extents.ToString());
}

}  // namespace engine
