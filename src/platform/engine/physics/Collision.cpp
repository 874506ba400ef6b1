/*
 * Answers questions about the other object of a contact by asking its collider, with nullptr when
 * there is none, as in a default-built Collision.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
    return m_collider ? m_collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return m_collider ? m_collider->transform() : nullptr;
}
Rigidbody* Collision::rigidbody() const {
    return m_collider ? m_collider->attachedRigidbody() : nullptr;
}

// An index out of range gives a default ContactPoint, whose colliders are null.
ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return ContactPoint();
    return m_contacts[static_cast<size_t>(index)];
}

}  // namespace engine
