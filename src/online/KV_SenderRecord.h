#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace engine {
class Texture2D;
}
namespace Kestrune {
class KSUser;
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

    /// Attributes, the user record, the name fill-in, the picture cache under `GetKey()` and the display
    /// name, in that order.
    template <class Attrs>
    void FillSender(const Attrs& attrs, const std::shared_ptr<Kestrune::KSUser>& backendUser,
                    const std::shared_ptr<engine::Texture2D>& backendPic);
    void ApplyAttribute(const std::string& key, const std::string& value);
    void FillFromUser(const std::shared_ptr<Kestrune::KSUser>& backendUser,
                      const std::shared_ptr<engine::Texture2D>& backendPic);
    /// Caches a loaded picture under `GetKey()` and sets the display name.
    void FinishSender();
    /// Writes `type`, then the sender members: the start of every such record's JSON.
    void WriteSender(nlohmann::ordered_json& j, const std::string& type) const;
};

template <class Attrs>
void KV_SenderRecord::FillSender(const Attrs& attrs, const std::shared_ptr<Kestrune::KSUser>& backendUser,
                                 const std::shared_ptr<engine::Texture2D>& backendPic) {
    for (const auto& [k, v] : attrs) {
        // Asked of the value's type: clang refuses a structured binding inside a requires-expression.
        using Value = std::remove_cvref_t<decltype(v)>;
        if constexpr (requires(const Value& value) { value.has_value(); })
            ApplyAttribute(k, v ? *v : std::string());
        else
            ApplyAttribute(k, v);
    }
    FillFromUser(backendUser, backendPic);
    FinishSender();
}

}  // namespace KV_Async
