/*
 * Turns the object to its target in LateUpdate, after the frame's Update calls, so that it faces
 * where the target has moved to.
 */
#include "combat/special/LookAtScript.h"

void LookAtScript::Awake() {
    m_StartEffect = false;
    m_Timer = 0.0f;
    // Read once, so changing m_LookTargetRef later does not change the target.
    m_LookTargetTransform = m_LookTargetRef ? m_LookTargetRef->transform() : nullptr;
}

void LookAtScript::Start() {
    m_timeElapsed = engine::Time::time();
}

void LookAtScript::LateUpdate() {
    if (m_LookTargetTransform) transform()->LookAt(m_LookTargetTransform->position(), engine::Vector3::up());
}

ENGINE_COMPONENT(LookAtScript) {
    type.Field("m_LookTargetRef", &LookAtScript::m_LookTargetRef);
}
