#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pvp/PVPRewardItem.h"

/// A prize band: the items that the final ranks from `startRank` to `endRank` (both included) earn.
struct PVPLeaguePrizeReward {
    int index = 0;
    int startRank = 0;
    int endRank = 0;
    std::string rewardName;
    std::vector<std::shared_ptr<PVPRewardItem>> RewardArray;
};
