#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// A contact as one of its two objects sees it: everything is about the other object.
class Collision {
public:
    Collision() = default;
    Collision(Collider* other, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity)
        : m_collider(other), m_contacts(std::move(contacts)), m_relativeVelocity(relativeVelocity) {}

    Collider* collider() const { return m_collider; }
    GameObject* gameObject() const;
    Transform* transform() const;
    /// The other collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody() const;
    const std::vector<ContactPoint>& contacts() const { return m_contacts; }
    int contactCount() const { return static_cast<int>(m_contacts.size()); }
    ContactPoint GetContact(int index) const;
    /// Velocity of the other object relative to the receiver, taken before the step that made the contact.
    const Vector3& relativeVelocity() const { return m_relativeVelocity; }

private:
    Collider* m_collider = nullptr;
    std::vector<ContactPoint> m_contacts;
    Vector3 m_relativeVelocity;
};

}  // namespace engine
