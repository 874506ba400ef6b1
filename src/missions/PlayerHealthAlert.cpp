/*
 * Watches the player's damage events and posts one alert on the first fraction below the level,
 * then stops listening.
 */
#include "missions/PlayerHealthAlert.h"

#include "combat/units/HealthScript.h"
#include "missions/AlertPost.h"

void PlayerHealthAlert::Init(HealthScript* health) {
    if (!health) return;
    // Scales the stored level in place, 25 to 0.25, so each loaded alert takes one Init.
    m_healthPrcntg *= 0.01f;
    m_playerHealthScript = health;
    health->DamageTakenEventList.Subscribe(this, &PlayerHealthAlert::CheckForHealth);
}

void PlayerHealthAlert::Remove() {
    if (m_playerHealthScript)
        m_playerHealthScript->DamageTakenEventList.Unsubscribe(this, &PlayerHealthAlert::CheckForHealth);
}

void PlayerHealthAlert::CheckForHealth(float fraction) {
    if (fraction >= m_healthPrcntg) return;
    Remove();
    PostAlert(m_msgKey, m_priority);
}
