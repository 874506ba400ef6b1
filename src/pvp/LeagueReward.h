#pragma once
#include <memory>
#include <string>

namespace KV_Async {
class KV_LeagueRewardData;
}

/// One entry of the league reward box: an end-of-league prize with its reward data, or a milestone with the
/// victory points reached.
class LeagueReward {
public:
    static constexpr const char* EVENT_REWARD = "EVENT REWARD";
    static constexpr const char* MILESTONE_REWARD = "MILESTONE REWARD";

    std::string rewardType;
    std::shared_ptr<KV_Async::KV_LeagueRewardData> rewardData;
    int victoryPoints = 0;

    LeagueReward(std::string type, std::shared_ptr<KV_Async::KV_LeagueRewardData> data, int vp)
        : rewardType(std::move(type)), rewardData(std::move(data)), victoryPoints(vp) {}
};
