/*
 * Registers the empty firing handlers by name, so that messages sent under those names find a
 * receiver on this component.
 */
#include "combat/hovren/PlayerStatControllerScript.h"

ENGINE_COMPONENT(PlayerStatControllerScript) {
    type.Method("OnStartFiring", &PlayerStatControllerScript::OnStartFiring)
        .Method("OnStartFiringTarget", &PlayerStatControllerScript::OnStartFiringTarget)
        .Method("OnStartFiringPosition", &PlayerStatControllerScript::OnStartFiringPosition)
        .Method("IncrementStatWeaponFired", &PlayerStatControllerScript::IncrementStatWeaponFired);
}
