#pragma once
#include <vector>

#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/UpgradeThreatRating.h"

class PlayerDestroyerUpgradeData {
public:
    static int GetDestroyerUpgradeThreatRating(const std::vector<DestroyerUpgradeLevels>& levels,
                                               int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
