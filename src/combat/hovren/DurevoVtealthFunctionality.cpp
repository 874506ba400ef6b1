/*
 * Counts down an exposure once m_canTakeDamage is set, then hides the aircraft and announces it.
 */
#include "combat/hovren/DurevoVtealthFunctionality.h"

#include "core/events/MessageManagerScript.h"

void DurevoVtealthFunctionality::Start() {
    ResetAllVariables();
    MessageManagerScript::StealthOnOff(false);
}

void DurevoVtealthFunctionality::Update() {
    if (m_canTakeDamage) ManageVulnerability();
}

void DurevoVtealthFunctionality::ManageVulnerability() {
    if (m_deactivationTimeRemaining > 0.0f) {
        // Hiding waits for the call after the time runs out: with 10 seconds and frames of 0.5,
        // call 20 reaches 0 and call 21 hides.
        m_deactivationTimeRemaining -= engine::Time::deltaTime();
        return;
    }
    ResetAllVariables();
    MessageManagerScript::StealthOnOff(false);
}

void DurevoVtealthFunctionality::ResetAllVariables() {
    m_canTakeDamage = false;
    m_deactivationTimeRemaining = m_stealthDeactivationTime;
}

ENGINE_COMPONENT(DurevoVtealthFunctionality) {
    type.Field("m_canTakeDamage", &DurevoVtealthFunctionality::m_canTakeDamage)
        .Field("m_stealthDeactivationTime", &DurevoVtealthFunctionality::m_stealthDeactivationTime);
}
