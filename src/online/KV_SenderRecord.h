#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_SenderFields.h"

namespace engine {
class Texture2D;
}

namespace KV_Async {

class KV_User;

/// What a friend, a friend request and a gift request hold alike: the other player's fields, that
/// player's picture cached under the sender key, and the sender part of the record's JSON.
class KV_SenderRecord : public std::enable_shared_from_this<KV_SenderRecord> {
public:
    std::string id;
    std::string userName;
    std::string name;
    std::string source;
    std::string picUrl;
    std::string firstName, lastName, email;
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;

    /// The picture key: the user name, else first and last name joined by "_".
    std::string GetKey() const;
    void LoadPicture(bool forced = false);
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicFailure(const std::string&) {}
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }

protected:
    KV_SenderRecord() = default;
    ~KV_SenderRecord() = default;
    KV_SenderRecord(const KV_SenderRecord&) = default;
    KV_SenderRecord& operator=(const KV_SenderRecord&) = default;

    KV_SenderFields Fields() {
        return {&userName, &name, &source, &picUrl, &firstName, &lastName, &email, &pic, &user};
    }
    /// Writes `type`, then the sender members: the start of every such record's JSON.
    void WriteSender(nlohmann::ordered_json& j, const std::string& type) const;
};

}  // namespace KV_Async
