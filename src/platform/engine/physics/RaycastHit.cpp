#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A collider that belongs to a body reports the body's transform, as the body is the thing that was hit.
Transform* RaycastHit::transform() const {
    if (!m_collider) return nullptr;
    if (Rigidbody* rb = m_collider->attachedRigidbody()) return rb->transform();
    return m_collider->transform();
}

Rigidbody* RaycastHit::rigidbody() const {
    return m_collider ? m_collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
