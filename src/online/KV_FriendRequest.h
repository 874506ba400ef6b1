#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}
namespace Kestrune {
struct KSFriendRequest;
}

namespace KV_Async {

class KV_User;

/// One friend request received by the player.
class KV_FriendRequest : public std::enable_shared_from_this<KV_FriendRequest> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_FriendRequest";
    /// 9999-12-31 23:59:59 plus one second as Unix seconds: a request without expiry.
    static constexpr double MaxDateSeconds = 253402300800.0;

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string name;
    std::string source, picUrl, firstName, lastName, email;
    bool bAccepted = false;
    bool bExpired = false;
    bool bReplied = false;
    double expiresAt = 0;
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;

    /// None when the request id is empty or there is no sender.
    static std::shared_ptr<KV_FriendRequest> Create(const Kestrune::KSFriendRequest& request);
    /// The backend request that answers this record; none without the record, its id or user name.
    static std::optional<Kestrune::KSFriendRequest> Create(const KV_FriendRequest* record);
    void CopyFrom(const Kestrune::KSFriendRequest& request);
    /// Counts a pending request's expiry down by the elapsed seconds.
    void Update(double elapsed);
    std::string GetKey() const;
    void LoadPicture(bool forced = false);
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicFailure(const std::string&) {}
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
};

}  // namespace KV_Async
