/*
 * Samples the object's position at a fixed interval while enabled and derives a velocity from the
 * distance covered.
 */
#include "combat/units/MockRigidBodyScript.h"

void MockRigidBodyScript::Start() {
    m_LastPos = transform()->position();
    m_Started = true;
}

void MockRigidBodyScript::OnEnable() {
    // Before the first frame the last position is where the object stands now.
    if (!m_Started) m_LastPos = transform()->position();
    InvokeRepeating("CalculateVelocity", 0.0f, m_RepeatTime);
}

void MockRigidBodyScript::OnDisable() {
    CancelInvoke("CalculateVelocity");
}

void MockRigidBodyScript::CalculateVelocity() {
    const engine::Vector3 position = transform()->position();
    // A move of 2 units in an interval of 0.1 seconds gives 20 units per second. An interval of
    // zero yields no velocity instead of a division by zero.
    m_Velocity = m_RepeatTime > 0.0f ? (position - m_LastPos) / m_RepeatTime : engine::Vector3::zero();
    m_VelocityMag = m_Velocity.magnitude();
    m_LastPos = position;
}

ENGINE_COMPONENT(MockRigidBodyScript) {
    type.Field("m_RepeatTime", &MockRigidBodyScript::m_RepeatTime)
        .Method("CalculateVelocity", &MockRigidBodyScript::CalculateVelocity);
}
