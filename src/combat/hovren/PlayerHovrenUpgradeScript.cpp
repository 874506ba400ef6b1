/*
 * On Awake, writes m_HealthMax alone; without a HealthScript on the same object nothing happens.
 */
#include "combat/hovren/PlayerHovrenUpgradeScript.h"

#include "combat/units/HealthScript.h"

void PlayerHovrenUpgradeScript::Awake() {
    if (auto* health = GetComponent<HealthScript>()) health->m_HealthMax = 100.0f;
}

ENGINE_COMPONENT(PlayerHovrenUpgradeScript) {}
