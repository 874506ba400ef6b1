#pragma once
#include <tuple>
#include <vector>

#include "engagement/RewardItem.h"

/// A reward message: the items it grants, in order.
class RewardsContainer {
public:
    std::vector<RewardItem> m_rewardItemList;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_rewardItemList", &RewardsContainer::m_rewardItemList));
    }
};
