#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// What a ray or sphere cast hit.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance)
        : m_collider(collider), m_point(point), m_normal(normal), m_distance(distance) {}

    Collider* collider() const { return m_collider; }
    /// The hit collider's transform (its object), nullptr when nothing was hit.
    Transform* transform() const;
    Rigidbody* rigidbody() const;
    const Vector3& point() const { return m_point; }
    void SetPoint(const Vector3& p) { m_point = p; }
    const Vector3& normal() const { return m_normal; }
    void SetNormal(const Vector3& n) { m_normal = n; }
    /// From the cast's origin to the hit (for sphere casts: how far the sphere travelled).
    float distance() const { return m_distance; }
    void SetDistance(float d) { m_distance = d; }

private:
    Collider* m_collider = nullptr;
    Vector3 m_point;
    Vector3 m_normal;
    float m_distance = 0;
};

}  // namespace engine
