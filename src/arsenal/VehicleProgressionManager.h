#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/VehicleTable.h"
#include "core/persistence/BaseDataManager.h"

/// The aircraft progression tables of the catalogue.
class VehicleProgressionManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<VehicleTable>> m_allVehicleTables;

    const std::vector<std::shared_ptr<VehicleTable>>& AllVehicleTable() const { return m_allVehicleTables; }
    /// The first table with that key, or nothing.
    std::shared_ptr<VehicleTable> GetVehicleProgressionDataForKey(const std::string& key) const;

    static auto JsonFields() {
        return std::make_tuple(
            JsonField("m_allVehicleTables", &VehicleProgressionManager::m_allVehicleTables));
    }
};
