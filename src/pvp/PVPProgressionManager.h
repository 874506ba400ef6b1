#pragma once
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "pvp/UpgradeTierData.h"

/// The catalogue's player-base upgrade tiers.
class PVPProgressionManager : public BaseDataManager {
public:
    std::vector<UpgradeTierData> m_upgradeData;

    const std::vector<UpgradeTierData>& UpgradeData() const { return m_upgradeData; }
};
