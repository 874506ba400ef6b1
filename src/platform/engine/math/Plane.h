#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    /// Through three points, facing the side from which a, b, c run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
    void Flip();
    Plane flipped() const { return Plane(-normal, -distance); }
    void Translate(const Vector3& translation) { distance += Vector3::Dot(normal, translation); }

    /// Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    /// True on the side the normal points to.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    /// True when the ray hits the plane ahead of its origin; enter is the distance along the ray (negative
    /// when the plane is behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
