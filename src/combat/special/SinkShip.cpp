/*
 * Waits for the ship's health component to report its death, then tilts and lowers the ship a
 * little on each frame. Start picks the tilt axis and subscribes, OnDied sets the flag, and Update
 * does nothing until that flag is set.
 */
#include "combat/special/SinkShip.h"

#include "combat/special/NavalShipHelpers.h"
#include "combat/units/HealthScript.h"

void SinkShip::Start() {
    m_isShipSinking = false;
    m_SinkDirection = NavalShipHelpers::ChooseSinkDirection();
    // A health component assigned beforehand is kept; the lookup only fills an empty reference.
    if (!m_Health) m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &SinkShip::OnDied);
}

void SinkShip::OnDestroy() {
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &SinkShip::OnDied);
}

void SinkShip::OnDied(engine::GameObject* /*killer*/, bool /*suicide*/) {
    m_isShipSinking = true;
}

void SinkShip::Update() {
    if (!m_isShipSinking) return;
    transform()->Rotate(m_SinkDirection, engine::Time::deltaTime() * m_shipSinkSpeed);
    // The descent is per frame, not per second.
    transform()->Translate(engine::Vector3::down() * 0.2f, engine::Space::Self);
}

ENGINE_COMPONENT(SinkShip) {
    type.Field("m_Health", &SinkShip::m_Health).Field("m_shipSinkSpeed", &SinkShip::m_shipSinkSpeed);
}
