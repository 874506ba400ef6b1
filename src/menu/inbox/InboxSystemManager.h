#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "menu/inbox/RewardsContainer.h"

namespace KVPlugins::InboxSystem {
class Reward;
}

/// The game's side of the inbox: asks the inbox plug-in to refresh, turns each of its rewards into a
/// `RewardsContainer` and announces the list on the hub (`InboxInitialisedEvent`).
class InboxSystemManager : public std::enable_shared_from_this<InboxSystemManager> {
public:
    using RewardList = std::vector<std::shared_ptr<KVPlugins::InboxSystem::Reward>>;
    using ContainerList = std::vector<std::shared_ptr<RewardsContainer>>;

    /// A refresh was asked for and its list is still to be fetched.
    bool showRewardList = false;
    int newRewardCount = 0;
    /// The messages in the plug-in's order; nothing when the plug-in had no rewards.
    std::optional<ContainerList> m_rewardsContainerList;

    /// Refreshes the server inbox; the answer builds the list.
    void Initialize();
    /// The same refresh, asked by the inbox screen each time it opens.
    void GetRewards();
    void OnInboxSystemInitialized(bool status);
    void FetchRewardList();
    void OnRewardListReceived(const std::optional<RewardList>& rewardList);
    /// Granting is the inbox screen's.
    void AddRewardToInventory() {}
    void ClaimReward() {}

    /// The container read from a reward's data text; none for an empty, unreadable or itemless text.
    static std::shared_ptr<RewardsContainer> ReadContainer(const std::string& rewardData);

private:
    void Refresh();
};
