/*
 * Hides and shows the unit's identification marker and records the state in m_StealthOn. The
 * marker is borrowed from the UIUnitScript on the same object when first needed; Identified and
 * ToggleStealth do nothing while no marker is known.
 */
#include "combat/special/StealthUnit.h"

#include "hud/markers/UIUnitScript.h"

bool StealthUnit::TakeMarker() {
    auto* ui = GetComponent<UIUnitScript>();
    // Without a UIUnitScript this fails even if a marker is already set, so EnableStealth then
    // changes nothing.
    if (!ui) return false;
    if (!m_IdentMarkerRef && ui->m_IdentMarkerRef) m_IdentMarkerRef = ui->m_IdentMarkerRef->gameObject();
    return static_cast<bool>(m_IdentMarkerRef);
}

void StealthUnit::Start() {
    EnableStealth();
}

void StealthUnit::EnableStealth() {
    if (!TakeMarker()) return;
    m_IdentMarkerRef->SetActive(false);
    m_StealthOn = true;
}

void StealthUnit::Identified() {
    if (!m_IdentMarkerRef) return;
    m_IdentMarkerRef->SetActive(true);
    m_StealthOn = false;
}

void StealthUnit::ToggleStealth() {
    if (!m_IdentMarkerRef) return;
    m_IdentMarkerRef->SetActive(!m_IdentMarkerRef->activeSelf());
    m_StealthOn = !m_StealthOn;
}

ENGINE_COMPONENT(StealthUnit) {
    type.Field("m_IdentMarkerRef", &StealthUnit::m_IdentMarkerRef)
        .Field("m_StealthOn", &StealthUnit::m_StealthOn)
        .Method("EnableStealth", &StealthUnit::EnableStealth)
        .Method("Identified", &StealthUnit::Identified)
        .Method("ToggleStealth", &StealthUnit::ToggleStealth);
}
