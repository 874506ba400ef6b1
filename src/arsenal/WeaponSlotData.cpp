/*
 * Logs a slot still at the default group None, by key.
 */
#include "arsenal/WeaponSlotData.h"

#include "engine/Engine.h"

void WeaponSlotData::ValidateData() {
    if (m_myWeponType == TypeInfoScript::WeaponGroup::None)
        engine::Debug::LogError("Weapon Type not defined for weapon slot : " + m_key);
}
