/*
 * Counts a VIP building's destruction in the statistics, but only if VIPKills::ByHovren accepts
 * the killer. Awake subscribes to the death event and OnDestroy unsubscribes, each only if a
 * health component was found.
 */
#include "combat/special/VIPBuildingScript.h"

#include "combat/special/VIPKills.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"

void VIPBuildingScript::Awake() {
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &VIPBuildingScript::OnDied);
}

void VIPBuildingScript::OnDestroy() {
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &VIPBuildingScript::OnDied);
}

void VIPBuildingScript::OnDied(engine::GameObject* killer, bool /*suicide*/) {
    if (VIPKills::ByHovren(killer)) MessageManagerScript::IncStatEvent("VIPBuildingKilledByPlayer", 1.0f);
}

ENGINE_COMPONENT(VIPBuildingScript) {}
