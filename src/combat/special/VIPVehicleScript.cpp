/*
 * Turns a vehicle's death event into mission statistics. Awake subscribes OnDied to the health
 * component and OnDestroy removes it again.
 */
#include "combat/special/VIPVehicleScript.h"

#include "combat/special/VIPKills.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"

void VIPVehicleScript::Awake() {
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &VIPVehicleScript::OnDied);
}

void VIPVehicleScript::OnDestroy() {
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &VIPVehicleScript::OnDied);
}

void VIPVehicleScript::OnDied(engine::GameObject* killer, bool suicide) {
    if (VIPKills::ByHovren(killer)) MessageManagerScript::IncStatEvent("VIPKilledByPlayer", 1.0f);
    // A suicide counts as an escape. This test is independent of the killer test, so one death can
    // raise both statistics.
    if (suicide) {
        engine::Debug::Log("IT WAS A SUICIDE!");
        MessageManagerScript::IncStatEvent("VIPEnemiesEscaped", 1.0f);
    }
}

ENGINE_COMPONENT(VIPVehicleScript) {}
