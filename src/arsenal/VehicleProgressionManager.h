#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleTable.h"
#include "core/persistence/BaseDataManager.h"

/// The aircraft XP tables of the catalogue.
class VehicleProgressionManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<VehicleTable>> m_tables;

    std::shared_ptr<VehicleTable> GetVehicleProgressionDataForKey(const std::string& key) const;
};
