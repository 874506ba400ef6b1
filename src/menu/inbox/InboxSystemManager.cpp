/*
 * Refreshes the inbox data, turns each usable reward into a RewardsContainer and announces the
 * finished list. The answer to Refresh leads through FetchRewardList to OnRewardListReceived,
 * which raises InboxInitialisedEvent. Both callbacks hold a weak reference, so an answer arriving
 * after the manager is gone is dropped.
 */
#include "menu/inbox/InboxSystemManager.h"

#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/KVPermissionPlugin.h"
#include "engagement/inbox/Inbox.h"
#include "engine/Engine.h"

using KVPlugins::InboxSystem::Inbox;

void InboxSystemManager::Initialize() {
    Refresh();
}

void InboxSystemManager::GetRewards() {
    Refresh();
}

void InboxSystemManager::Refresh() {
    // Set before asking: a plug-in that answers at once must still find the request pending.
    showRewardList = true;
    // Works only while a shared_ptr owns the manager; otherwise the reference is empty and the
    // answer is ignored.
    std::weak_ptr<InboxSystemManager> self = weak_from_this();
    Inbox::RefreshServerInboxData(
        [self](const std::optional<Inbox::RewardList>&, bool status) {
            if (auto me = self.lock()) me->OnInboxSystemInitialized(status);
        },
        true, KVPermissionPlugin::SystemLanguageName(), Inbox::GetCurrentTimeMills());
}

void InboxSystemManager::OnInboxSystemInitialized(bool) {
    // One pending request leads to one fetch, even if the service answers twice.
    if (!showRewardList) return;
    showRewardList = false;
    FetchRewardList();
}

void InboxSystemManager::FetchRewardList() {
    newRewardCount = Inbox::GetNewRewardCount();
    std::weak_ptr<InboxSystemManager> self = weak_from_this();
    Inbox::GetRewardList([self](const std::optional<RewardList>& list) {
        if (auto me = self.lock()) me->OnRewardListReceived(list);
    });
}

// Gives null for unreadable data and for a message without items, so the caller skips both.
std::shared_ptr<RewardsContainer> InboxSystemManager::ReadContainer(const std::string& rewardData) {
    std::string error;
    auto container = DataSaveUtility::Create<RewardsContainer>(rewardData, &error);
    if (!error.empty()) engine::Debug::LogError("InboxSystemManager: unreadable reward data: " + error);
    if (!container || container->m_rewardItemList.empty()) return nullptr;
    return container;
}

void InboxSystemManager::OnRewardListReceived(const std::optional<RewardList>& rewardList) {
    if (!rewardList) {
        // A failed fetch clears the list but is still announced, so a waiting screen can close its
        // loading popup.
        m_rewardsContainerList.reset();
        MessageManagerScript::InboxInitialisedEvent();
        return;
    }
    ContainerList list;
    newRewardCount = Inbox::GetNewRewardCount();
    for (const auto& reward : *rewardList) {
        if (!reward) continue;
        auto container = ReadContainer(reward->RewardData());
        if (!container) continue;
        container->m_sentTime = static_cast<float>(reward->CreatedTimeStamp());
        container->m_Sender = reward->NpcName();
        container->m_rewardDescription = reward->Description();
        container->m_rewardMessage = reward->RewardName();
        container->m_reward = reward;
        list.push_back(std::move(container));
    }
    // Stored before the announcement, because listeners read the list while handling it.
    m_rewardsContainerList = std::move(list);
    MessageManagerScript::InboxInitialisedEvent();
}
