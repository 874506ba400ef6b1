/*
 * Switches a unit's HUD marker off and cancels the pending CheckVisible call; a missing marker is
 * tolerated.
 */
#include "hud/UIUnitScript.h"

void UIUnitScript::DisableBuildingReticle() {
    m_IsVisible = false;
    CancelInvoke("CheckVisible");
    if (m_IdentMarkerRef) m_IdentMarkerRef->gameObject()->SetActive(false);
}

ENGINE_COMPONENT(UIUnitScript) {
    type.Field("m_IdentMarkerRef", &UIUnitScript::m_IdentMarkerRef)
        .Method("DisableBuildingReticle", &UIUnitScript::DisableBuildingReticle);
}
