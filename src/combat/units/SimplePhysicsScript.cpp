/*
 * Turns the stored gas and steering into forces once per physics step. The speed limit comes from
 * the base class and drops to the follow speed when a unit ahead sets one. Bodies without gravity
 * are also put back at the height they had when enabled.
 */
#include "combat/units/SimplePhysicsScript.h"

#include "engine/physics/Rigidbody.h"

using engine::Vector3;

void SimplePhysicsScript::Awake() {
    if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void SimplePhysicsScript::OnEnable() {
    m_DefaultHeight = transform()->position().y;
}

void SimplePhysicsScript::FixedUpdate() {
    m_OnGround = true;
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    const Vector3 velocity = body->velocity();
    const float limit = GetMaxOrFollowSpeed();
    Vector3 drive = Vector3::zero();
    // Gas of either sign drives while below the limit: gas 1, acceleration 25 and limit 7.5 give
    // 187.5. At the limit, positive gas coasts, while zero or negative gas brakes against the
    // current velocity.
    if (m_Gas != 0.0f && velocity.magnitude() < limit)
        drive = transform()->forward() * (m_Gas * m_Acceleration * limit);
    else if (m_Gas <= 0.0f)
        drive = -velocity * m_Braking;
    if (m_Steering != 0.0f && body->angularVelocity().magnitude() < m_MaxTurnSpeed)
        body->AddTorque(transform()->up() * (m_Steering * m_AngularAccel * body->mass()));
    // Scaling by mass makes heavy and light units respond alike. The threshold stops braking from
    // chasing tiny speeds: with braking 25 it ends below about 0.013.
    if (drive.sqrMagnitude() > 0.1f) body->AddForce(drive * body->mass());
    if (!body->useGravity()) {
        Vector3 p = transform()->position();
        p.y = m_DefaultHeight;
        transform()->SetPosition(p);
    }
}

ENGINE_COMPONENT(SimplePhysicsScript) {
    type.Field("m_Rigidbody", &SimplePhysicsScript::m_Rigidbody)
        .Field("m_MaxSpeed", &SimplePhysicsScript::m_MaxSpeed)
        .Field("m_MaxTurnSpeed", &SimplePhysicsScript::m_MaxTurnSpeed)
        .Field("m_Acceleration", &SimplePhysicsScript::m_Acceleration)
        .Field("m_AngularAccel", &SimplePhysicsScript::m_AngularAccel)
        .Field("m_Braking", &SimplePhysicsScript::m_Braking);
}
