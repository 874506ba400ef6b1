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

/// One backend profile's identity: names, device binding, the ids the game last wrote, and the linked
/// social-network and game-services accounts.
class KV_Login : public std::enable_shared_from_this<KV_Login> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Login";

    std::string type = TypeName;
    std::string userName;
    std::string name;
    std::string deviceID;
    std::string device;
    std::string kv_game_id, kv_device_id, kv_version;
    std::string KV_ID;
    std::string FB_ID, FB_Email, FB_PicUrl;
    std::string GP_ID, GP_Email, GP_PicUrl;
    std::shared_ptr<engine::Texture2D> pic;
    std::string Email;

    /// The social network's picture address when there is one, else the game services'.
    const std::string& picUrl() const { return FB_PicUrl.empty() ? GP_PicUrl : FB_PicUrl; }

    /// None without a user or without attributes.
    static std::shared_ptr<KV_Login> Create(const std::shared_ptr<Kestrune::KSUser>& user);
    static std::shared_ptr<KV_Login> Create(const std::string& json);
    void CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user);
    void LoadPicture(bool forced = false);
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }

    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
};

}  // namespace KV_Async
