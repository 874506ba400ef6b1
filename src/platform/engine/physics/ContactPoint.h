#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// One point of a contact, seen from the receiving collider: the normal points towards it.
class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, Collider* thisCollider,
                 Collider* otherCollider)
        : m_point(point),
          m_normal(normal),
          m_separation(separation),
          m_this(thisCollider),
          m_other(otherCollider) {}

    const Vector3& point() const { return m_point; }
    const Vector3& normal() const { return m_normal; }
    /// Distance between the shapes at this point (negative when they overlap).
    float separation() const { return m_separation; }
    Collider* thisCollider() const { return m_this; }
    Collider* otherCollider() const { return m_other; }

private:
    Vector3 m_point;
    Vector3 m_normal;
    float m_separation = 0;
    Collider* m_this = nullptr;
    Collider* m_other = nullptr;
};

}  // namespace engine
