#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's aircraft.
class VehicleDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<VehicleData>> m_vehicles;

    std::shared_ptr<VehicleData> GetVehicleForKey(const std::string& key) const;
};
