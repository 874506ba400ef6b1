#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleUpgradeData.h"

/// One aircraft XP table.
class VehicleTable {
public:
    std::string m_key;
    std::vector<std::shared_ptr<VehicleUpgradeData>> m_rows;

    /// The level of the first row whose XP amount is above `xp`; 0 when `xp` reaches every row.
    int GetLevel(int xp) const;
};
