#pragma once
#include <vector>

#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/UpgradeThreatRating.h"

class PlayerShieldUpgradeData {
public:
    static int GetShieldUpgradeThreatRating(const std::vector<ShieldUpgradeLevels>& levels,
                                            int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
