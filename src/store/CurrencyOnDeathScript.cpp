/*
 * Listens for the death of its own unit and, if the killer traces back to the object tagged
 * Hovren, adds the unit's bonus through CurrencyManagerScript. Awake subscribes when the health is
 * found, otherwise Start tries once more.
 */
#include "store/CurrencyOnDeathScript.h"

#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "missions/MissionManagerScript.h"

ENGINE_COMPONENT(CurrencyOnDeathScript) {
    type.Field("m_CurrencyType", &CurrencyOnDeathScript::m_CurrencyType)
        .Field("m_CurrencyAmount", &CurrencyOnDeathScript::m_CurrencyAmount);
}

void CurrencyOnDeathScript::Awake() {
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &CurrencyOnDeathScript::OnDied);
}

void CurrencyOnDeathScript::Start() {
    // Placed before the unit's health in content, creation found none: the health is there by now.
    if (m_Health) return;
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &CurrencyOnDeathScript::OnDied);
}

void CurrencyOnDeathScript::OnDestroy() {
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &CurrencyOnDeathScript::OnDied);
}

void CurrencyOnDeathScript::OnDied(engine::GameObject* killedBy, bool) {
    auto* instigator = killedBy ? killedBy->GetComponent<InstigatorScript>() : nullptr;
    // The tag is tested on the instigator behind the killing object, not on that object itself; a
    // death without one earns nothing.
    if (!instigator || !instigator->m_InstigatorRef || !instigator->m_InstigatorRef->CompareTag("Hovren"))
        return;
    // Killing an ally pays no bonus.
    if (MissionManagerScript::IsAlly(gameObject())) return;
    CurrencyManagerScript::AdjustCurrency(m_CurrencyType, m_CurrencyAmount);
}
