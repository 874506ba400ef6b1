#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pvp/PVPRewardItem.h"

/// A milestone: the items given once the league's victory points reach `MileStoneVP`.
struct PVPLeagueMilestoneReward {
    int index = 0;
    int MileStoneVP = 0;
    std::string rewardName;
    std::vector<std::shared_ptr<PVPRewardItem>> RewardArray;
};
