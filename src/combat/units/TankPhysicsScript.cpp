/*
 * Moves the unit by writing its transform directly, while gas, steering point and speed come from
 * the orders kept in the base class and the AI mover. Each physics step first advances the
 * position, then copies the mover's steering point and turns towards it. With no active mover, the
 * step does nothing.
 */
#include "combat/units/TankPhysicsScript.h"

#include "combat/units/AITankPhysicsMoveScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using engine::Quaternion;
using engine::Vector3;

void TankPhysicsScript::Awake() {
    auto* body = GetComponent<engine::Rigidbody>();
    auto* collider = GetComponent<engine::Collider>();
    if (body && collider)
        body->SetCenterOfMass(body->centerOfMass() -
                              transform()->InverseTransformDirection(transform()->up()) *
                                  collider->bounds().extents.y);
}

void TankPhysicsScript::OnEnable() {
    m_InitialUpdateTimer = 1.0f;
    m_SteerPos = transform()->position() + transform()->forward();
    m_OnGroundTimer = 1.0f;
    m_StuckTimer = 0.0f;
}

void TankPhysicsScript::FixedUpdate() {
    if (!m_Mover) m_Mover = GetComponent<AITankPhysicsMoveScript>();
    AITankPhysicsMoveScript* mover = m_Mover.get();
    if (!mover || !mover->isActiveAndEnabled()) return;
    const float dt = engine::Time::fixedDeltaTime();
    m_InitialUpdateTimer = std::max(0.0f, m_InitialUpdateTimer - dt);
    engine::Transform* t = transform();
    if (m_Gas > 0.0f) {
        Vector3 flat = t->forward();
        // Flattening and normalising keep the ground speed the same on slopes: gas 1 at speed 7.5
        // moves 0.15 in a 0.02 s step.
        flat.y = 0.0f;
        t->SetPosition(t->position() + flat.normalized() * (m_MaxSpeed * m_Gas * dt));
    }
    m_SteerPos = mover->m_SteerPoint;
    const Vector3 to = m_SteerPos - t->position();
    // A direction of almost zero length has no heading to look along, so the rotation is kept.
    // Otherwise the turn is capped at 100 degrees per second, or 2 degrees in a 0.02 s step.
    if (to.sqrMagnitude() > 1e-8f)
        t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(to), 100.0f * dt));
}

ENGINE_COMPONENT(TankPhysicsScript) {
    type.Field("m_MaxSpeed", &TankPhysicsScript::m_MaxSpeed);
}
