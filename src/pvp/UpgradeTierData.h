#pragma once
#include <vector>

#include "pvp/BaseUpgradeLevels.h"

/// One tier of the player-base upgrades: the level ladders of its four parts.
class UpgradeTierData {
public:
    int m_tierIndex = 0;
    std::vector<CarrierUpgradeLevels> m_carrierUpgradeData;
    std::vector<ShieldUpgradeLevels> m_shieldUpgradeData;
    std::vector<DestroyerUpgradeLevels> m_destroyerUpgradeData;
    std::vector<EconomyUpgradeLevels> m_economyUpgradeData;

    int TierIndex() const { return m_tierIndex; }
};
