#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/IReward.h"
#include "engine/core/Event.h"

namespace campaign {

/// Plays a rewarded video for free-reward rules and delivers them when it completes: one grant per rule,
/// then the delivered event.
class RewarderDelegate {
public:
    using Rules = std::vector<std::shared_ptr<IReward>>;

    /// A rule's consumable key and amount, once its video has completed.
    static inline engine::Event<const std::string&, int> RewardGranted;
    /// Every rule of a video was delivered.
    static inline engine::Event<> RewardDelivered;

    static void PlayVideoFor(Rules rules, std::function<void()> done);
    static void Deliver(const Rules& rules);
};

}  // namespace campaign
