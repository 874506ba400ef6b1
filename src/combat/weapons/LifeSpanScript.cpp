/*
 * Runs a timer from each enable to EndLife; disabling cancels it. A life span of zero or less
 * starts none.
 */
#include "combat/weapons/LifeSpanScript.h"

void LifeSpanScript::OnEnable() {
    if (m_LifeSpan > 0.0f) Invoke("EndLife", m_LifeSpan);
    for (auto& go : m_activateOnEnable)
        if (go) go->SetActive(true);
}

void LifeSpanScript::EndLife() {
    // Sent first, while the object is still active.
    gameObject()->SendMessage("OnLifeSpanEnd");
    if (m_Pooled)
        gameObject()->SetActive(false);
    else
        Destroy(gameObject(), 0.1f);
}

void LifeSpanScript::ResetTimer() {
    // Without this the earlier timer would still fire and end the object too soon.
    CancelInvoke("EndLife");
    if (m_LifeSpan > 0.0f) Invoke("EndLife", m_LifeSpan);
}

ENGINE_COMPONENT(LifeSpanScript) {
    type.Field("m_activateOnEnable", &LifeSpanScript::m_activateOnEnable)
        .Field("m_LifeSpan", &LifeSpanScript::m_LifeSpan)
        .Field("m_Pooled", &LifeSpanScript::m_Pooled)
        .Method("EndLife", &LifeSpanScript::EndLife)
        .Method("ResetTimer", &LifeSpanScript::ResetTimer);
}
