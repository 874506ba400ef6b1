/*
 * Turns reward items into prize lines and fills a list entry's titles from them, so that the
 * league screens word the same reward alike; null items are dropped from the lines.
 */
#include "pvp/PVPLeagueExtension.h"

#include "pvp/PVPLeagueScreen.h"
#include "pvp_screens/EventItem.h"
#include "pvp_screens/EventSubItem.h"

std::vector<EventSubItem> PVPLeagueExtension::ToSubItems(
    const std::vector<std::shared_ptr<PVPRewardItem>>& items) {
    std::vector<EventSubItem> lines;
    lines.reserve(items.size());
    for (const auto& item : items)
        if (item) lines.emplace_back(*item);
    return lines;
}

void PVPLeagueExtension::FillRewards(EventItem& entry, const std::string& rewardName,
                                     const std::vector<std::shared_ptr<PVPRewardItem>>& items) {
    // Without items the entry keeps the titles and lines its caller gave it.
    if (items.empty()) return;
    const bool single = items.size() == 1;
    // A lone null item takes the other branch: the entry goes by the reward's name and ends up
    // with no lines.
    if (single && items[0]) {
        entry.tailerTitle = PVPLeagueScreen::GetTitle(*items[0]);
        entry.headerSubTitle = PVPLeagueScreen::GetSubTitle(*items[0]);
    } else {
        entry.tailerTitle = rewardName;
        entry.headerSubTitle.clear();
    }
    entry.subItems = ToSubItems(items);
    if (single)
        for (auto& line : entry.subItems) line.amount.clear();
}
