#pragma once
#include <vector>

#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/UpgradeThreatRating.h"

class PlayerCarrierUpgradeData {
public:
    static int GetCarrierUpgradeThreatRating(const std::vector<CarrierUpgradeLevels>& levels,
                                             int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
