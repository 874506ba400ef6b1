/*
 * Switches a set of HUD items off and on again, using StartTime first as the wait and then as the
 * length of the jam. JammedBy names the object that is jamming and is shared by all jammers, as is
 * UIUnitIndentDisable, which changes only for a jammer whose list holds UNITINDENTJAMMER. Both
 * ways out of a jam, the timeout in Update and Release, have to undo the same things: the HUD
 * event, the flag and the slot.
 */
#include "combat/special/JammerJeepFunctionality.h"

#include <algorithm>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/AITargetSelectionScript.h"
#include "core/events/MessageManagerScript.h"

void JammerJeepFunctionality::Start() {
    StartTime = 0.0f;
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
        RefPlayerHovrenControllerScript = hovren->GetComponent<PlayerHovrenControllerScript>();
    RefAITargetSelectionScript = GetComponent<AITargetSelectionScript>();
}

void JammerJeepFunctionality::OnEnable() {
    // A jammer that is switched on again begins its full wait anew.
    StartTime = 0.0f;
}

bool JammerJeepFunctionality::JamsUnitIdent() const {
    return std::find(m_ItemsToDisable.begin(), m_ItemsToDisable.end(), ItemsToJam::UNITINDENTJAMMER) !=
           m_ItemsToDisable.end();
}

void JammerJeepFunctionality::Release() {
    // A jammer that does not hold the slot must not switch back what another has jammed.
    if (JammedBy && JammedBy.get() != gameObject()) return;
    JammerActivated = false;
    MessageManagerScript::JammerHUDVisibilityEvent(false, m_ItemsToDisable);
    JammedBy = {};
    if (JamsUnitIdent()) UIUnitIndentDisable = false;
}

void JammerJeepFunctionality::OnDisable() {
    Release();
}
void JammerJeepFunctionality::OnDestroy() {
    Release();
}

void JammerJeepFunctionality::Update() {
    // While AntiJammer is set the clock stands still too, so neither a wait nor a running jam
    // moves on.
    if (RefPlayerHovrenControllerScript && RefPlayerHovrenControllerScript->AntiJammer) return;
    if (JammedBy && JammedBy.get() != gameObject()) return;
    if (JammerActivated) {
        if (StartTime > m_jammerEffectTime) {
            JammerActivated = false;
            StartTime = 0.0f;
            MessageManagerScript::JammerHUDVisibilityEvent(false, m_ItemsToDisable);
            if (JamsUnitIdent()) UIUnitIndentDisable = false;
            JammedBy = {};
            return;
        }
    } else if (StartTime > m_RateOffire && RefAITargetSelectionScript &&
               RefAITargetSelectionScript->WithinCameraConstraint()) {
        // The camera circle counts only at this moment; a running jam goes on when the jammer
        // leaves it.
        JammerActivated = true;
        StartTime = 0.0f;
        MessageManagerScript::JammerHUDVisibilityEvent(true, m_ItemsToDisable);
        if (JamsUnitIdent()) UIUnitIndentDisable = true;
        JammedBy = gameObject();
        return;
    }
    StartTime += engine::Time::deltaTime();
}

ENGINE_COMPONENT(JammerJeepFunctionality) {
    type.Field("m_ItemsToDisable", &JammerJeepFunctionality::m_ItemsToDisable)
        .Field("m_RateOffire", &JammerJeepFunctionality::m_RateOffire)
        .Field("m_jammerEffectTime", &JammerJeepFunctionality::m_jammerEffectTime);
}
