/*
 * Remembers the emission rate of each child particle system in Awake, sets the rates to zero when
 * the effect is handed back, and deactivates the object after a delay. OnEnable has to write the
 * remembered rates back, or a reused effect would emit nothing.
 */
#include "combat/weapons/PooledFXScript.h"

void PooledFXScript::Awake() {
    m_Emitters.clear();
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true))
        m_Emitters.push_back({ps, ps->emissionRate()});
}

void PooledFXScript::OnEnable() {
    for (auto& e : m_Emitters)
        if (e.system) e.system->SetEmissionRate(e.rate);
    if (auto* own = GetComponent<engine::ParticleSystem>()) own->Play();
}

void PooledFXScript::OnPoolReturn() {
    for (auto& e : m_Emitters)
        if (e.system) e.system->SetEmissionRate(0.0f);
    Invoke("ForceDeactivate", m_ForceDeactivateTime);
}

void PooledFXScript::ForceDeactivate() {
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(PooledFXScript) {
    type.Field("m_ForceDeactivateTime", &PooledFXScript::m_ForceDeactivateTime)
        .Method("OnPoolReturn", &PooledFXScript::OnPoolReturn)
        .Method("ForceDeactivate", &PooledFXScript::ForceDeactivate);
}
