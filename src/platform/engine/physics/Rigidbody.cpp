/*
 * Puts a component interface over a Bullet rigid body. Settings sit in plain fields, while the
 * Bullet object and its run-time data sit in a BodyState that state() creates on first use. A
 * change of mass, kinematic mode or centre of mass marks that state dirty for a later rebuild, and
 * the force methods go through Live(), which syncs the world before they touch the body. Position
 * and rotation are read from the transform, velocities from the Bullet body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody) {
    Rigidbody::Register(type);
}

void Rigidbody::Register(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::m_mass)
        .Field("drag", &Rigidbody::m_drag)
        .Field("angularDrag", &Rigidbody::m_angularDrag)
        .Field("useGravity", &Rigidbody::m_useGravity)
        .Field("isKinematic", &Rigidbody::m_isKinematic)
        .Field("constraints", &Rigidbody::m_constraints);
}

// Defined here because the header only forward-declares BodyState, and unique_ptr needs the
// complete type to destroy it.
Rigidbody::Rigidbody() = default;

// Copies the settings only: m_state stays null, so the copy builds its own Bullet body on first
// use.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_mass(other.m_mass),
      m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag),
      m_useGravity(other.m_useGravity),
      m_isKinematic(other.m_isKinematic),
      m_constraints(other.m_constraints) {}

Rigidbody::~Rigidbody() {
    // IfExists avoids creating a world during teardown merely to leave it.
    if (m_state && m_state->registered)
        if (auto* w = PhysicsWorld::IfExists()) w->RemoveBody(this);
}

// Const, with m_state mutable, because a getter such as velocity() may be the first to need the
// body.
BodyState& Rigidbody::state() const {
    if (!m_state) {
        m_state = std::make_unique<BodyState>();
        // The mass is clamped again because the registered field writes m_mass without passing
        // through SetMass; a mass of zero would make the Bullet body static.
        btRigidBody::btRigidBodyConstructionInfo info(std::max(m_mass, 1e-7f), nullptr, &m_state->empty);
        m_state->body = std::make_unique<btRigidBody>(info);
        m_state->body->setUserIndex(2);
        // Leads from a Bullet body back to its component. It stays valid because this component
        // owns the body.
        m_state->body->setUserPointer(const_cast<Rigidbody*>(this));
    }
    return *m_state;
}

void Rigidbody::OnEnabledChanged(bool enabled) {
    // Templates never enter the world; only their instances are simulated.
    if (gameObject()->isTemplate()) return;
    if (enabled)
        PhysicsWorld::Get().AddBody(this);
    else if (auto* w = PhysicsWorld::IfExists())
        w->RemoveBody(this);
}

void Rigidbody::OnRemoved() {
    if (m_state)
        if (auto* w = PhysicsWorld::IfExists()) w->RemoveBody(this);
}

namespace {
// Settings that change the body's mass properties or kind take effect through a rebuild at the next sync.
void Rebuild(BodyState& s) {
    s.dirty = true;
    if (auto* w = PhysicsWorld::IfExists()) w->MarkDirty();
}
// Forces need the body's current mass properties.
btRigidBody* Live(BodyState& s) {
    // The order matters: Sync() applies pending rebuilds, so inWorld is read after it. Callers
    // must handle nullptr, which means that the body cannot take forces now.
    if (!s.registered) return nullptr;
    PhysicsWorld::Get().Sync();
    return s.inWorld ? s.body.get() : nullptr;
}
}  // namespace

void Rigidbody::SetMass(float value) {
    m_mass = std::max(value, 1e-7f);
    Rebuild(state());
}

void Rigidbody::SetUseGravity(bool value) {
    m_useGravity = value;
    if (m_state && m_state->inWorld) PhysicsWorld::Get().ApplyGravity(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    // An unchanged value returns early and so costs no rebuild.
    if (value == m_isKinematic) return;
    m_isKinematic = value;
    Rebuild(state());
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    m_constraints = static_cast<int>(value);
    if (m_state && m_state->inWorld) PhysicsWorld::Get().ApplyConstraints(this);
}

bool Rigidbody::freezeRotation() const {
    return HasFlag(constraints(), RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetFreezeRotation(bool value) {
    // With FreezePositionX (2) set, true gives 2 | 112 = 114, and false then gives 114 & 14 = 2,
    // so the position flags survive.
    const RigidbodyConstraints c = constraints();
    SetConstraints(value ? c | RigidbodyConstraints::FreezeRotation
                         : c & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const {
    return FromBt(state().body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& value) {
    btRigidBody& rb = *state().body;
    rb.setLinearVelocity(ToBt(value));
    // Bullet does not integrate a sleeping body, so a nonzero velocity has to wake it. Setting
    // zero leaves a sleeper asleep.
    if (value.sqrMagnitude() > 0) rb.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBt(state().body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    btRigidBody& rb = *state().body;
    rb.setAngularVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0) rb.activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    auto& s = state();
    // The sync brings autoCom up to date with pending changes. A centre set by SetCenterOfMass
    // wins over it until ResetCenterOfMass.
    if (s.registered) PhysicsWorld::Get().Sync();
    return s.com.value_or(s.autoCom);
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    state().com = value;
    Rebuild(state());
}

void Rigidbody::ResetCenterOfMass() {
    state().com.reset();
    Rebuild(state());
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform* t = transform();
    // Only rotation and position are applied; the object's scale does not stretch the offset.
    return t->position() + t->rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_isKinematic) return;
    btRigidBody* rb = Live(state());
    if (!rb || force.sqrMagnitude() == 0) return;
    const btVector3 f = ToBt(force);
    // Bullet divides by mass, so the mass-independent modes multiply by it first: an acceleration
    // of 3 on a mass of 2 becomes a force of 6. Forces accumulate until the step, while impulses
    // change the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rb->applyCentralForce(f * rb->getMass());
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->applyCentralImpulse(f * rb->getMass());
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_isKinematic) return;
    btRigidBody* rb = Live(state());
    if (!rb || torque.sqrMagnitude() == 0) return;
    const btVector3 t = ToBt(torque);
    // The mass-independent modes turn an angular acceleration into the torque that gives it.
    const btMatrix3x3 inertia = rb->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            rb->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Adds to the spin directly, so no inertia is needed; the angular factor keeps frozen
            // axes still.
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (m_isKinematic) return;
    btRigidBody* rb = Live(state());
    if (!rb || force.sqrMagnitude() == 0) return;
    // Bullet expects the lever arm as a world-space offset from the centre of mass, not as a world
    // position.
    const btVector3 rel = ToBt(position - worldCenterOfMass());
    const btScalar massScale =
        (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? rb->getMass() : 1;
    const btVector3 f = ToBt(force) * massScale;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        rb->applyForce(f, rel);
    else
        rb->applyImpulse(f, rel);
    rb->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (m_isKinematic) return;
    const Vector3 com = worldCenterOfMass();
    const float distance = Vector3::Distance(com, explosionPosition);
    if (explosionRadius > 0 && distance >= explosionRadius) return;
    // With a radius of 10 and a distance of 4 the falloff is 0.6, so a force of 100 pushes with
    // 60. The distance is to the real explosion point; the upwards modifier alters the direction
    // only.
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 dir = com - (explosionPosition - Vector3(0, upwardsModifier, 0));
    // A zero vector has no direction, so a body exactly at the lowered centre is pushed straight
    // up.
    dir = dir.sqrMagnitude() > 0 ? dir.normalized() : Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // A non-kinematic body jumps there through its transform at once; a kinematic one only stores
    // the target in its state, and its transform is unchanged on return.
    if (!m_isKinematic) {
        transform()->SetPosition(position);
        return;
    }
    state().movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!m_isKinematic) {
        transform()->SetRotation(rotation);
        return;
    }
    state().moveRotation = Quaternion::Normalize(rotation);
}

void Rigidbody::Sleep() {
    btRigidBody& rb = *state().body;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    // Forced because Bullet's setActivationState does nothing on a body whose deactivation is
    // disabled. The velocities are cleared first so that no old motion resumes on waking.
    if (!m_isKinematic) rb.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    btRigidBody& rb = *state().body;
    if (!m_isKinematic) rb.forceActivationState(ACTIVE_TAG);
    // Restarts Bullet's idle timer, so the body does not fall asleep again straight away.
    rb.setDeactivationTime(0);
}

bool Rigidbody::IsSleeping() const {
    return state().body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
