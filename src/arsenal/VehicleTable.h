#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/VehicleUpgradeData.h"

/// One aircraft progression table: XP to level, level to health.
class VehicleTable {
public:
    std::string m_vehicleTableKey;
    std::vector<std::shared_ptr<VehicleUpgradeData>> m_vehicleProgressionTable;

    const std::string& VehicleTableKey() const { return m_vehicleTableKey; }
    const std::vector<std::shared_ptr<VehicleUpgradeData>>& VehicleProgressionTables() const {
        return m_vehicleProgressionTable;
    }

    /// The level of the first row whose XP amount is above `xp`; 0 when `xp` reaches every row.
    int GetLevel(int xp) const;
    /// The health of the first row of that level; 0 when no row has it.
    float GetHealthData(int level) const;

    static auto JsonFields() {
        return std::make_tuple(
            JsonField("m_vehicleTableKey", &VehicleTable::m_vehicleTableKey),
            JsonField("m_vehicleProgressionTable", &VehicleTable::m_vehicleProgressionTable));
    }
};
