#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_User.h"

namespace engine {
class Texture2D;
}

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
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;  ///< made by GetUser
    bool bIsCreator = false;

    /// The side as a user, made on first use and refreshed from the side; without a user name the view
    /// made before (or none). The view's league memberships are left as they are.
    std::shared_ptr<KV_User> GetUser();
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }
    /// No picture changes nothing.
    void SetPic(const std::shared_ptr<engine::Texture2D>& picture) {
        if (picture) pic = picture;
    }
    /// Empties every field but the id and the profile scores.
    void Clear();
    nlohmann::json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    std::map<std::string, nlohmann::json> ToDictionary() const;
};
