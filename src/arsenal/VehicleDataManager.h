#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/VehicleData.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's aircraft.
class VehicleDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<VehicleData>> m_vehicles;

    std::shared_ptr<VehicleData> GetVehicleForKey(const std::string& key) const;
    /// A copy of the catalogue aircraft of `key` for the loadout; absent for an unknown key. Upgrade
    /// tables are not in the catalogue yet, so the upgrade key changes nothing.
    std::shared_ptr<VehicleData> GetVehicleWithUpgrade(const std::string& key,
                                                       const std::string& upgradeKey) const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_vehicles", &VehicleDataManager::m_vehicles));
    }
};
