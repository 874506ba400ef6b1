/*
 * Turns on a launcher's target selection when the vehicle-changed event arrives, whatever the
 * vehicle type. It listens from Awake to OnDestroy and never turns the script off, so the script
 * has to start disabled in the level.
 */
#include "missions/SamLauncherTutorial.h"

#include "combat/units/AITargetSelectionScript.h"
#include "core/events/MessageManagerScript.h"

void SamLauncherTutorial::Awake() {
    MessageManagerScript::PVPVehicleAlterdEventList.Subscribe(this, &SamLauncherTutorial::StartFiring);
}

void SamLauncherTutorial::OnDestroy() {
    MessageManagerScript::PVPVehicleAlterdEventList.Unsubscribe(this, &SamLauncherTutorial::StartFiring);
}

void SamLauncherTutorial::StartFiring(eVehicleType) {
    if (m_AITargetSelectionScript) m_AITargetSelectionScript->SetEnabled(true);
}

ENGINE_COMPONENT(SamLauncherTutorial) {
    type.Field("m_AITargetSelectionScript", &SamLauncherTutorial::m_AITargetSelectionScript);
}
