/*
 * Keeps vehicle and weapon modifications in two separate lists, each with its own lookup by key
 * and its own JSON field.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/VehicleModData.h"
#include "arsenal/WeaponModData.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's modifications.
class ModDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<VehicleModData>> m_allVehicleMods;
    std::vector<std::shared_ptr<WeaponModData>> m_allWeaponMods;

    const std::vector<std::shared_ptr<VehicleModData>>& AllVehicleMods() const { return m_allVehicleMods; }
    const std::vector<std::shared_ptr<WeaponModData>>& AllWeaponMods() const { return m_allWeaponMods; }
    // Scans in list order, skipping null entries; the first match wins and an unknown key gives
    // null, so callers have to test the result.
    std::shared_ptr<WeaponModData> GetWeaponModForKey(const std::string& key) const {
        for (const auto& m : m_allWeaponMods)
            if (m && m->m_key == key) return m;
        return nullptr;
    }
    // The same scan over the vehicle list alone: a key that exists only among the weapon
    // modifications gives null here.
    std::shared_ptr<VehicleModData> GetVehicleModForKey(const std::string& key) const {
        for (const auto& m : m_allVehicleMods)
            if (m && m->m_key == key) return m;
        return nullptr;
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_allVehicleMods", &ModDataManager::m_allVehicleMods),
                               JsonField("m_allWeaponMods", &ModDataManager::m_allWeaponMods));
    }
};
