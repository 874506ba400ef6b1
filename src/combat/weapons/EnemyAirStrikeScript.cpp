/*
 * Raises the special weapon event for "EAirStrike" once, when the component starts.
 */
#include "combat/weapons/EnemyAirStrikeScript.h"

#include "core/events/MessageManagerScript.h"

void EnemyAirStrikeScript::Start() {
    MessageManagerScript::PlayerFireSpecialWeaponEvent("EAirStrike");
}

ENGINE_COMPONENT(EnemyAirStrikeScript) {}
