#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace KV_Async {

class KV_Reward;
class KV_RewardData;

/// The player's reward list.
class KV_Rewards {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Rewards";
    /// What collecting gives: the reward's data (none when it has none), or the empty text when nothing
    /// was collected.
    using Collected = std::variant<std::shared_ptr<KV_RewardData>, std::string>;

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::int64_t updatedOn = 0;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_Reward>>> rewardList;

    void AddReward(const std::shared_ptr<KV_Reward>& reward);
    Collected CollectReward(int index);
    void CheckForExpiry(std::int64_t now);
    bool IsExpired(int index, std::int64_t now);
    std::shared_ptr<KV_Reward> GetReward(int index) const;
    void Clear();
    std::string ToJson();

private:
    bool Inside(int index) const {
        return rewardList && index >= 0 && index < static_cast<int>(rewardList->size());
    }
};

}  // namespace KV_Async
