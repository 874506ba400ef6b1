/*
 * Waits for the fired-countermeasures event and, when it reports no rounds, fires m_Weapon and
 * raises usedReserveFlare for its listeners.
 */
#include "combat/hovren/PlayerReserveFlareScript.h"

#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void PlayerReserveFlareScript::Start() {
    if (!m_Weapon) m_Weapon = GetComponent<WeaponScript>();
    MM::PlayerFiredCountermeasuresEventList.Subscribe(
        this, &PlayerReserveFlareScript::OnPlayerFiredCountermeasures);
}

void PlayerReserveFlareScript::OnDestroy() {
    MM::PlayerFiredCountermeasuresEventList.Unsubscribe(
        this, &PlayerReserveFlareScript::OnPlayerFiredCountermeasures);
}

void PlayerReserveFlareScript::OnPlayerFiredCountermeasures(int currentAmmo) {
    // The count is taken before the flare leaves the clip, so the last regular flare reports 1 and
    // returns here; only a report of 0 goes on.
    if (currentAmmo >= 1) return;
    if (m_Weapon) m_Weapon->StartFiring();
    // Raised whether or not a weapon was found.
    usedReserveFlare.Raise();
}

ENGINE_COMPONENT(PlayerReserveFlareScript) {
    type.Field("m_Weapon", &PlayerReserveFlareScript::m_Weapon);
}
