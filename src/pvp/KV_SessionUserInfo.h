#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_AsyncMultiplayer.h"

/// One side of a match session as seen from the local player.
class KV_SessionUserInfo {
public:
    std::string id;
    std::string userName, firstName, lastName, email;
    std::string name;
    std::string leagueId;
    std::string customData;
    nlohmann::json gameData;
    nlohmann::json profileScores;
    double score = 0;
    KV_AsyncMultiplayer::KV_Result_Type result = KV_AsyncMultiplayer::KV_Result_Type::None;
    std::string picUrl;
    bool bIsCreator = false;

    /// Empties every field but the id and the profile scores.
    void Clear();
    nlohmann::json ToJsonObject() const;
};
