#pragma once
#include <memory>
#include <vector>

#include "missions/TierRewardItem.h"

/// The campaign tiers' completion rewards, read once from the content file
/// "TierRewardsData/TierRewardsInfo.txt".
class TierRewardManager {
public:
    static constexpr const char* kRewardsFile = "TierRewardsData/TierRewardsInfo.txt";

    using RewardList = std::vector<std::shared_ptr<TierRewardItem>>;

    /// Empty when made; none when the file could not be read.
    std::shared_ptr<RewardList> m_tierRewards = std::make_shared<RewardList>();

    void Initialise();
    /// Reads the file; a malformed document gives no list, an item naming no kind member is skipped, each
    /// with one logged line.
    void PopulateOTOList();
    /// The items of that tier, in file order.
    RewardList GetRewardsForTier(int tierIndex) const;
};
