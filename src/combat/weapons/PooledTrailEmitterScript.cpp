/*
 * Hides a reused trail by setting its time to 0 on enabling, and restores the time 0.1 seconds
 * later. Awake must read the original time before OnEnable zeroes it, since StartTrail has no
 * other source for it.
 */
#include "combat/weapons/PooledTrailEmitterScript.h"

void PooledTrailEmitterScript::Awake() {
    m_Trail = GetComponent<engine::TrailRenderer>();
    if (m_Trail) m_DefaultTime = m_Trail->time();
}

void PooledTrailEmitterScript::OnEnable() {
    if (m_Trail) m_Trail->SetTime(0.0f);
    Invoke("StartTrail", 0.1f);
}

void PooledTrailEmitterScript::StartTrail() {
    if (m_Trail) m_Trail->SetTime(m_DefaultTime);
}

void PooledTrailEmitterScript::OnPoolReturn() {
    if (m_Trail) m_Trail->SetTime(0.0f);
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(PooledTrailEmitterScript) {
    type.Method("StartTrail", &PooledTrailEmitterScript::StartTrail)
        .Method("OnPoolReturn", &PooledTrailEmitterScript::OnPoolReturn);
}
