#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

/// Another user as the online layer knows it (least form: what a match record's side view fills in).
/// Profile scores and game data are kept as their JSON.
class KV_User {
public:
    std::string userName;
    std::string name;
    std::string firstName, lastName, email;
    std::string country;
    double latitude = 0, longitude = 0;
    std::string picUrl;
    nlohmann::json gameData;
    std::string customData;
    nlohmann::json profileScores;
    /// League type id -> league id ("|||" appended for a cross-platform league).
    std::map<std::string, std::string> existingLeagues;
    bool bIsBot = false;
};
