#pragma once
#include <vector>

#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/UpgradeThreatRating.h"

class PlayerEconomyUpgradeData {
public:
    static int GetEconomyUpgradeThreatRating(const std::vector<EconomyUpgradeLevels>& levels,
                                             int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
