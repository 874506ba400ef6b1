#pragma once
#include <memory>
#include <vector>

#include "store/rewards/EnergyReward.h"
#include "store/rewards/GoldReward.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/PVEConsumableReward.h"
#include "store/rewards/PVPConsumableReward.h"

/// The free-reward document: the five rule lists and each type's limit and reset hours.
class RewardPreference {
public:
    std::vector<std::shared_ptr<GoldReward>> goldRewards;
    std::vector<std::shared_ptr<EnergyReward>> energyRewards;
    std::vector<std::shared_ptr<MultiplierReward>> multiplierRewards;
    std::vector<std::shared_ptr<PVEConsumableReward>> pveConsumableRewards;
    std::vector<std::shared_ptr<PVPConsumableReward>> pvpConsumableRewards;
    int goldLimit = 0;
    int goldResetHrs = 0;
    int energyLimit = 0;
    int energyResetHrs = 0;
    int multiplierLimit = 0;
    int multiplierResetHrs = 0;
    int pveLimit = 0;
    int pveResetHrs = 0;
    int pvpLimit = 0;
    int pvpResetHrs = 0;

    /// Sets every rule type's limit and reset hours from the document.
    void ApplyLimits() const;
};
