#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace KV_Async {

class KV_RewardData;

/// One reward worth some points. Client-side only: no backend operation makes or collects it.
class KV_Reward {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Reward";

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string gameType;
    std::string name;
    double points = 0;
    std::shared_ptr<KV_RewardData> rewardData;
    bool bExpired = false;
    bool bClaimed = false;

    bool IsValid() const { return points > 0 && !bClaimed; }
    /// With data, refreshes the expired flag (an expiry of 0 counts as expired); without, the stored flag.
    bool IsExpired(std::int64_t now);
    static std::shared_ptr<KV_Reward> Create(const std::string& json);
    std::string ToJson();
};

}  // namespace KV_Async
