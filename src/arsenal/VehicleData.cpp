/*
 * Scans the weapon slots in order, stopping at the first exact match.
 */
#include "arsenal/VehicleData.h"

bool VehicleData::CanEquipWeaponOfType(TypeInfoScript::WeaponGroup group) const {
    for (const auto& slot : m_weaponSlots)
        if (slot.m_myWeponType == group) return true;
    return false;
}
