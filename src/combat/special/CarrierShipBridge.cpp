/*
 * Ties one bridge's health to the match. Awake subscribes to its health and to the global events
 * and makes it invulnerable, and a vehicle switch lifts that. Start adds the bridge to the PvP
 * unit count and OnDied takes it off again, while OnDestroy withdraws the subscriptions.
 */
#include "combat/special/CarrierShipBridge.h"

#include "combat/special/NavalShipHelpers.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"

void CarrierShipBridge::Awake() {
    // A health script set in content wins; otherwise the one on this object is used, and with
    // neither the bridge is still counted but has no death to react to.
    if (!m_Health) m_Health = GetComponent<HealthScript>();
    if (m_Health) {
        m_Health->DiedEventList.Subscribe(this, &CarrierShipBridge::OnDied);
        m_Health->DamageCausedByEventList.Subscribe(this, &CarrierShipBridge::OnDamageCaused);
        m_Health->m_GodMode = true;
    }
    MessageManagerScript::PVPVehicleAlterdEventList.Subscribe(this, &CarrierShipBridge::OnVehicleSwitched);
    MessageManagerScript::MissionEndEventList.Subscribe(this, &CarrierShipBridge::OnMissionEnd);
}

void CarrierShipBridge::Start() {
    // Balanced by the -1 in OnDied, so the two amounts must stay equal and opposite.
    MessageManagerScript::PVPUnitAdded(1);
}

void CarrierShipBridge::OnDestroy() {
    if (m_Health) {
        m_Health->DiedEventList.Unsubscribe(this, &CarrierShipBridge::OnDied);
        m_Health->DamageCausedByEventList.Unsubscribe(this, &CarrierShipBridge::OnDamageCaused);
    }
    MessageManagerScript::PVPVehicleAlterdEventList.Unsubscribe(this, &CarrierShipBridge::OnVehicleSwitched);
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &CarrierShipBridge::OnMissionEnd);
}

void CarrierShipBridge::OnVehicleSwitched(eVehicleType /*vehicleType*/) {
    // Every switch clears the flag, but only the first changes anything, because nothing here sets
    // it again after Awake.
    if (m_Health) m_Health->m_GodMode = false;
}

void CarrierShipBridge::OnDied(engine::GameObject* /*killer*/, bool /*suicide*/) {
    NavalShipHelpers::ShowLowestDetail(gameObject());
    NavalShipHelpers::HideMarker(gameObject());
    MessageManagerScript::PVPUnitAdded(-1);
}

void CarrierShipBridge::OnDamageCaused(engine::GameObject* /*causer*/) {}
void CarrierShipBridge::OnMissionEnd(MissionManagerScript::MissionState /*state*/) {}

ENGINE_COMPONENT(CarrierShipBridge) {
    type.Field("m_Health", &CarrierShipBridge::m_Health);
}
