#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/JsonRecord.h"
#include "menu/inbox/RewardItem.h"

namespace KVPlugins::InboxSystem {
class Reward;
}

/// One inbox message: the items it grants and the texts shown with it. Only the item list and the claimed
/// flag come from the reward's data text; the rest is set from the reward record.
class RewardsContainer {
public:
    std::vector<RewardItem> m_rewardItemList;
    std::string m_Sender;
    float m_sentTime = 0.0f;
    std::string m_rewardDescription;
    std::string m_rewardMessage;
    std::shared_ptr<KVPlugins::InboxSystem::Reward> m_reward;
    bool m_isClaimed = false;

    /// A plain message (opened, not claimed): its first item is of kind Message.
    bool IsPlainMessage() const {
        return !m_rewardItemList.empty() &&
               m_rewardItemList.front().ItemType() == TypeInfoScript::eItemType::Message;
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_rewardItemList", &RewardsContainer::m_rewardItemList),
                               JsonField("m_isClaimed", &RewardsContainer::m_isClaimed));
    }
};
