/*
 * Creates loadouts from catalogue entries and adds aircraft XP. Each operation marks the profile
 * unsaved before anything else, so even a call that changes nothing leaves the mark set.
 */
#include <memory>

#include "arsenal/VehicleData.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/VehicleProgressionManager.h"
#include "arsenal/WeaponData.h"
#include "core/persistence/PlayerProfile.h"

// The profile's operations that read the arsenal's catalogue: a bought aircraft or weapon enters the
// inventory from its catalogue entry, and aircraft levels come from the catalogue's XP tables.

void PlayerProfile::AddVehicleToInventory(const VehicleData& vehicle) {
    m_unsaved = true;
    // Keeps one loadout per aircraft key: adding an owned aircraft again leaves its existing
    // record, XP included, untouched.
    if (IsVehicleBought(vehicle.m_key)) return;
    auto v = std::make_shared<VehicleLoadout>();
    v->VehicleKey = vehicle.m_key;
    v->MyVehicleType = vehicle.m_myType;
    v->ThreatRating = vehicle.m_baseThreatRating;
    m_ownedVehicles.push_back(v);
}

void PlayerProfile::AddVehicleXP(const std::string& key, int amount, const VehicleDataManager& vehicles,
                                 const VehicleProgressionManager& progression) {
    m_unsaved = true;
    for (auto& v : m_ownedVehicles) {
        if (!v || v->VehicleKey != key) continue;
        v->VehicleXp += amount;
        auto entry = vehicles.GetVehicleForKey(key);
        // The XP above is kept even when the catalogue entry or its table is missing; the level
        // then stays as it was. Otherwise it is worked out from the total XP, not from the amount
        // added.
        auto table = entry ? progression.GetVehicleProgressionDataForKey(entry->m_xpTableKey) : nullptr;
        if (table) v->VehicleLevel = table->GetLevel(v->VehicleXp);
    }
}

void PlayerProfile::AddWeaponToInventory(const WeaponData& weapon) {
    m_unsaved = true;
    if (IsWeaponBought(weapon.m_key)) return;
    auto w = std::make_shared<WeaponLoadout>();
    w->WeaponKey = weapon.m_key;
    w->MyWeaponType = weapon.m_myType;
    w->ThreatRating = weapon.m_threatRating;
    m_ownedWeapons.push_back(w);
}
