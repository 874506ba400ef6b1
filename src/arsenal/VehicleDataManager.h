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
    std::vector<std::shared_ptr<VehicleData>> m_allvehicleData;

    const std::vector<std::shared_ptr<VehicleData>>& AllVehicleData() const { return m_allvehicleData; }
    std::shared_ptr<VehicleData> GetVehicleForKey(const std::string& key) const;
    /// The class of the aircraft with the key; NONE when there is none.
    eVehicleType GetHovrenTypeForKey(const std::string& key) const;
    /// A deep copy of the catalogue aircraft; aircraft upgrades are not modelled, so the upgrade key
    /// changes nothing. Nothing for an unknown key.
    std::shared_ptr<VehicleData> GetVehicleWithUpgrade(const std::string& key,
                                                       const std::string& upgradeKey) const;
    std::vector<std::shared_ptr<VehicleData>> GetAllVehiclesOfClassByType(eVehicleType type) const;
    std::vector<std::shared_ptr<VehicleData>> GetAllVehiclesEligibleForGatcha(
        const std::string& crateKey) const;
    /// Checks each aircraft once per distinct key.
    void ValidateData() const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_allvehicleData", &VehicleDataManager::m_allvehicleData));
    }
};
