/*
 * Checks once a second, while enabled, whether the vehicle lies toppled or has dropped too low,
 * and sends damage to its own object if so. Because the check interval is one second, the
 * per-second figure is sent whole; changing the interval would change the damage rate.
 */
#include "combat/units/ToppleDamageScript.h"

void ToppleDamageScript::Awake() {
    m_Transform = transform();
    m_WheelColliders.clear();
    for (auto* wheel : GetComponentsInChildren<engine::WheelCollider>(true))
        m_WheelColliders.emplace_back(wheel);
}

void ToppleDamageScript::OnEnable() {
    InvokeRepeating("CheckToppleDamage", 1.0f, 1.0f);
}

void ToppleDamageScript::OnDisable() {
    CancelInvoke("CheckToppleDamage");
}

bool ToppleDamageScript::IsToppled() const {
    // The default 0.2 corresponds to a tilt of about 78 degrees. Beyond it, one grounded wheel
    // still clears the vehicle; without wheels, tilt alone decides.
    if (engine::Vector3::Dot(engine::Vector3::up(), m_Transform->up()) >= m_ToppleThresh) return false;
    for (const auto& wheel : m_WheelColliders)
        if (wheel && wheel->isGrounded()) return false;
    return true;
}

void ToppleDamageScript::CheckToppleDamage() {
    if (!m_Transform) return;
    if (IsToppled() || m_Transform->position().y < -100.0f)
        gameObject()->SendMessage("OnTakeDamageAmount", m_DamagePerSecond);
}

ENGINE_COMPONENT(ToppleDamageScript) {
    type.Field("m_DamagePerSecond", &ToppleDamageScript::m_DamagePerSecond)
        .Field("m_ToppleThresh", &ToppleDamageScript::m_ToppleThresh)
        .Method("CheckToppleDamage", &ToppleDamageScript::CheckToppleDamage);
}
