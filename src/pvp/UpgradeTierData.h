#pragma once
#include <tuple>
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

    static auto JsonFields() {
        using U = UpgradeTierData;
        return std::make_tuple(JsonField("m_tierIndex", &U::m_tierIndex),
                               JsonField("m_carrierUpgradeData", &U::m_carrierUpgradeData),
                               JsonField("m_shieldUpgradeData", &U::m_shieldUpgradeData),
                               JsonField("m_destroyerUpgradeData", &U::m_destroyerUpgradeData),
                               JsonField("m_economyUpgradeData", &U::m_economyUpgradeData));
    }
};
