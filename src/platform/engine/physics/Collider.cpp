/*
 * Ties a collider to the physics world: it is added when enabled and taken out when disabled,
 * removed or destroyed. Changed values only mark the world dirty, while bounds builds a temporary
 * shape for each call.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_COMPONENT(Collider) {
    Collider::Register(type);
}

void Collider::Register(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::m_center).Field("isTrigger", &Collider::m_isTrigger);
}

Collider::Collider() : m_state(std::make_unique<ColliderState>()) {}

// A copy takes the settings but gets its own new state, since the destructor reads that state for
// this collider alone.
Collider::Collider(const Collider& other)
    : SwitchableComponent(other),
      m_center(other.m_center),
      m_isTrigger(other.m_isTrigger),
      m_state(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
    if (m_state->registered)
        if (auto* w = PhysicsWorld::IfExists()) w->RemoveCollider(this);
}

void Collider::OnEnabledChanged(bool enabled) {
    // Colliders on template objects never enter the world through here.
    if (gameObject()->isTemplate()) return;
    if (enabled)
        PhysicsWorld::Get().AddCollider(this);
    else if (auto* w = PhysicsWorld::IfExists())
        w->RemoveCollider(this);
}

void Collider::OnRemoved() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveCollider(this);
}

// Marks the world as a whole, not this collider. With no world, the new value just waits in its
// field for the next BuildShape.
void Collider::MarkShapeChanged() {
    if (auto* w = PhysicsWorld::IfExists()) w->MarkDirty();
}

void Collider::SetIsTrigger(bool value) {
    m_isTrigger = value;
    MarkShapeChanged();
}

void Collider::SetCenter(const Vector3& value) {
    m_center = value;
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    // BuildShape expects an absolute scale, so the signs of a mirrored object are dropped.
    auto shape = BuildShape(Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)));
    const Vector3 c = t->TransformPoint(m_center);
    // With no shape the result is an empty box at the centre.
    if (!shape) return Bounds(c, Vector3::zero());
    btVector3 lo, hi;
    shape->getAabb(ToBt(c, followsRotation() ? t->rotation() : Quaternion::identity()), lo, hi);
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

}  // namespace engine
