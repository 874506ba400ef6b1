#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pvp/PVPRewardItem.h"

class EventSubItem;

class EventItem;

/// Prize lines of reward items, shared by the league screens.
struct PVPLeagueExtension {
    /// One prize line per item, in order.
    static std::vector<EventSubItem> ToSubItems(const std::vector<std::shared_ptr<PVPRewardItem>>& items);
    /// The titles and prize lines of a prize band or milestone: a single reward names itself and shows no
    /// amount; several go by the reward's name.
    static void FillRewards(EventItem& entry, const std::string& rewardName,
                            const std::vector<std::shared_ptr<PVPRewardItem>>& items);
};
