/*
 * Loads the reward items from content, keeps those whose InitData succeeds and answers lookups by
 * tier with a linear scan.
 */
#include "missions/TierRewardManager.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/iCDN.h"
#include "engine/Debug.h"

void TierRewardManager::Initialise() {
    PopulateOTOList();
}

void TierRewardManager::PopulateOTOList() {
    using Bind = binding::Bind<RewardList>;
    const BindingValue read = iCDN().GetObject(kRewardsFile, Bind::Type());
    RewardList items;
    if (!read.present() || !Bind::FromValue(read, items)) {
        engine::Debug::LogError(std::string("TierRewardManager: ") + kRewardsFile +
                                " is missing or unreadable");
        // A null list marks a failed read, while an empty one means that no item was kept.
        // GetRewardsForTier returns an empty list for both.
        m_tierRewards = nullptr;
        return;
    }
    m_tierRewards = std::make_shared<RewardList>();
    for (auto& item : items) {
        if (!item) continue;
        // InitData also parses the tier number that GetRewardsForTier compares, so it has to run
        // before the item is stored.
        if (!item->InitData()) {
            engine::Debug::LogError("TierRewardManager: skipped the reward \"" + item->m_itemKey +
                                    "\": item type \"" + item->m_itemType + "\" or container type \"" +
                                    item->m_exclusiveContainerType + "\" is no member name");
            continue;
        }
        m_tierRewards->push_back(item);
    }
}

TierRewardManager::RewardList TierRewardManager::GetRewardsForTier(int tierIndex) const {
    RewardList out;
    if (!m_tierRewards) return out;
    for (const auto& item : *m_tierRewards)
        if (item->TierIndex() == tierIndex) out.push_back(item);
    return out;
}
