#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Texture2D;
}
namespace Kestrune {
class KSUser;
}

namespace KV_Async {

class KV_GameData;
class KV_ProfileScores;

/// Another backend user as the game sees it: identity, location, flags, game data and scores.
class KV_User : public std::enable_shared_from_this<KV_User> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_User";

    bool bLocked = false;
    bool bIsGuest = false;
    bool bIsBot = false;
    /// League type id -> league id ("|||" appended for a cross-platform league).
    std::map<std::string, std::string> existingLeagues;
    std::string type = TypeName;
    std::string userName;
    std::string group;
    std::string roles;
    std::string firstName, lastName;
    std::string name;
    std::string email;
    std::string country, language;
    std::string picUrl;
    std::shared_ptr<engine::Texture2D> pic;
    double latitude = 0, longitude = 0;
    std::shared_ptr<KV_GameData> gameData;
    std::string customData;
    std::string extras;
    std::shared_ptr<KV_ProfileScores> profileScores;

    static std::shared_ptr<KV_User> Create(const std::shared_ptr<Kestrune::KSUser>& user);
    /// None unless the text holds the type name.
    static std::shared_ptr<KV_User> Create(const std::string& json);
    void CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user);
    /// A backend user that addresses this user in requests; none without a user name.
    std::shared_ptr<Kestrune::KSUser> GetKSUser() const;
    void LoadPicture(bool forced = false);
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }

    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
};

}  // namespace KV_Async

using KV_Async::KV_User;
