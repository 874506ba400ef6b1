/*
 * Runs a destroyer from its first frame to its sinking: Awake hooks it to its health and to the
 * mission's end, OnDied turns it into a wreck, and Update tilts it further each frame from then
 * on. Death and sinking are linked by m_ShipSpeed alone, which OnDied sets to zero and Update
 * reads as the sign to sink.
 */
#include "combat/special/DestroyerShip.h"

#include "combat/special/NavalShipHelpers.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"

void DestroyerShip::Awake() {
    m_ShipSpeed = m_ShipMaxSpeed;
    m_SinkDirection = NavalShipHelpers::ChooseSinkDirection();
    // A HealthScript set in the scene wins over the one on this object; with neither, OnDied is
    // not subscribed and no death reaches the ship.
    if (!m_Health) m_Health = GetComponent<HealthScript>();
    if (m_Health) {
        m_Health->DiedEventList.Subscribe(this, &DestroyerShip::OnDied);
        m_Health->DamageCausedByEventList.Subscribe(this, &DestroyerShip::OnDamageCaused);
    }
    MessageManagerScript::MissionEndEventList.Subscribe(this, &DestroyerShip::OnMissionEnd);
    m_ShipSpeed = 2.0f;
}

void DestroyerShip::OnDestroy() {
    if (m_Health) {
        m_Health->DiedEventList.Unsubscribe(this, &DestroyerShip::OnDied);
        m_Health->DamageCausedByEventList.Unsubscribe(this, &DestroyerShip::OnDamageCaused);
    }
    // The list is static and outlives the ship, so the entry has to go before the ship does.
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &DestroyerShip::OnMissionEnd);
}

void DestroyerShip::OnDied(engine::GameObject* /*killer*/, bool /*suicide*/) {
    m_ShipSpeed = 0.0f;
    NavalShipHelpers::WreckParent(gameObject());
    NavalShipHelpers::HideMarker(gameObject());
    NavalShipHelpers::AnnounceDestroyed(MissionVOManager::VOEvent::Destroyership_destroyed);
}

void DestroyerShip::OnOutOfBounds() {
    gameObject()->SetActive(false);
}

void DestroyerShip::Update() {
    // At an m_shipSinkSpeed of 2 the ship turns by 1 in half a second.
    if (m_ShipSpeed <= 0.0f)
        transform()->Rotate(m_SinkDirection, engine::Time::deltaTime() * m_shipSinkSpeed);
}

void DestroyerShip::OnDamageCaused(engine::GameObject* /*causer*/) {}
void DestroyerShip::OnMissionEnd(MissionManagerScript::MissionState /*state*/) {}

ENGINE_COMPONENT(DestroyerShip) {
    type.Field("m_Health", &DestroyerShip::m_Health)
        .Field("m_shipSinkSpeed", &DestroyerShip::m_shipSinkSpeed)
        .Method("OnOutOfBounds", &DestroyerShip::OnOutOfBounds);
}
