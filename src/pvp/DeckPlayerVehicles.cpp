/*
 * Reports +1 through PVPUnitAdded at start and -1 on death, and holds god mode on its health until
 * a vehicle-altered event arrives.
 */
#include "pvp/DeckPlayerVehicles.h"

#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void DeckPlayerVehicles::Awake() {
    m_health = GetComponent<HealthScript>();
    if (m_health) {
        m_health->DiedEventList.Subscribe(this, &DeckPlayerVehicles::OnDied);
        m_health->m_GodMode = true;
    }
    MM::PVPVehicleAlterdEventList.Subscribe(this, &DeckPlayerVehicles::OnVehicleSwitched);
}

void DeckPlayerVehicles::Start() {
    MM::PVPUnitAdded(1);
}

void DeckPlayerVehicles::OnDestroy() {
    // The health subscription exists only when Awake found a HealthScript.
    if (m_health) m_health->DiedEventList.Unsubscribe(this, &DeckPlayerVehicles::OnDied);
    MM::PVPVehicleAlterdEventList.Unsubscribe(this, &DeckPlayerVehicles::OnVehicleSwitched);
}

// The type is ignored: any switch lifts god mode, and nothing here sets it again afterwards.
void DeckPlayerVehicles::OnVehicleSwitched(eVehicleType) {
    if (m_health) m_health->m_GodMode = false;
}

void DeckPlayerVehicles::OnDied(engine::GameObject*, bool) {
    MM::PVPUnitAdded(-1);
}

ENGINE_COMPONENT(DeckPlayerVehicles) {}
