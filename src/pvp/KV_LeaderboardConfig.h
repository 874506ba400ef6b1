#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_AsyncMultiplayer.h"

namespace KV_Async {

class KV_GameScore;

/// One leaderboard of a league, with the player's own place on it when the server sent one.
class KV_LeaderboardConfig {
public:
    std::string id;
    std::string name;
    std::string description;
    std::string field;
    std::shared_ptr<KV_GameScore> you;
    std::int64_t totalEntries = -1;
    KV_AsyncMultiplayer::KV_Score_Save_Type scoreSaveType = KV_AsyncMultiplayer::KV_Score_Save_Type::None;
    KV_AsyncMultiplayer::KV_Score_Order_Type scoreOredring = KV_AsyncMultiplayer::KV_Score_Order_Type::None;

    /// None for a missing or empty map.
    static std::shared_ptr<KV_LeaderboardConfig> Create(const std::map<std::string, nlohmann::json>* map);
    /// Reads the board's keys; "user_rank" fills `you` from the logged-in player and the given place.
    void CopyFrom(const std::map<std::string, nlohmann::json>& map);

private:
    void ReadUserRank(const nlohmann::json& rank);
};

}  // namespace KV_Async
