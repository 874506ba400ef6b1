#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_AsyncMultiplayer.h"

namespace engine {
class Texture2D;
}
namespace Kestrune {
struct KSFriend;
}

namespace KV_Async {

class KV_User;

/// One friend of the player's social graph.
class KV_Friend : public std::enable_shared_from_this<KV_Friend> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Friend";

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string name;
    std::string source;
    std::string picUrl;
    std::string firstName, lastName, email;
    KV_AsyncMultiplayer::KV_Friend_Status status = KV_AsyncMultiplayer::KV_Friend_Status::None;
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;

    static std::shared_ptr<KV_Friend> Create(const Kestrune::KSFriend* backendFriend);
    void CopyFrom(const Kestrune::KSFriend& backendFriend);
    /// The picture key: the user name, else first and last name joined by "_".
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
