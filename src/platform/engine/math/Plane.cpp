/*
 * Keeps a plane as a unit normal and an offset, and answers projection and ray queries from them.
 * The offset is computed from the normalized normal, so the normal must be set first.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    Set3Points(a, b, c);
}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
    normal = inNormal.normalized();
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal = Vector3::Cross(b - a, c - a).normalized();
    distance = -Vector3::Dot(normal, a);
}

void Plane::Flip() {
    normal = -normal;
    distance = -distance;
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    // This is the origin's signed distance, negated. From height 5 above a ground plane facing up,
    // looking straight down, toPlane = -5 and along = -1, so enter = 5.
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
