#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engagement/inbox/Reward.h"

namespace KVPlugins::InboxSystem {

/// The inbox service's reply (also the saved copy of the last usable one).
class ServerResponseData {
public:
    std::string status;
    std::string sortByKey;
    std::string rewardVersion;
    std::int64_t serverTime = 0;
    std::vector<std::shared_ptr<Reward>> rewardsList;

    bool IsSuccess() const;
    const std::string& RewardVersion() const { return rewardVersion; }
    std::int64_t ServerTime() const { return serverTime; }

    /// Keeps the rewards neither expired nor deleted; the dropped ones lose their cloud flags and pictures.
    void FilterOnlyActiveRewards();
    /// Stable sort by the "sortBy" key (any case); another key keeps the service's order.
    void SortRewadList();
    std::vector<std::shared_ptr<Reward>> GetServerRewards();

    nlohmann::json ToJson() const;
    /// The reply in a JSON text; nothing (logged by the caller) for text that is not a reply object.
    static std::optional<ServerResponseData> Parse(const std::string& text);
};

}  // namespace KVPlugins::InboxSystem
