#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Texture2D;
}
namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_GiftData;
class KV_User;

/// A gift request received by the player: who asks, for what, and until when.
class KV_GiftRequest : public std::enable_shared_from_this<KV_GiftRequest> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GiftRequest";

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string name;
    std::string source, picUrl, firstName, lastName, email;
    bool bAccepted = false, bExpired = false, bReplied = false;
    double timeRemaining = 0;
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;
    std::shared_ptr<KV_GiftData> giftData;

    static std::shared_ptr<KV_GiftRequest> Create(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    /// The backend request that answers this record; none without it, its id or user name.
    static std::shared_ptr<Kestrune::KSGiftRequest> Create(const KV_GiftRequest* record);
    void CopyFrom(const Kestrune::KSGiftRequest& request);
    void Update(double elapsed);
    /// "DD D:HH H:MM M:SS S"; empty when the time remaining is not above -1.
    std::string TimeRemainingStr() const;
    std::string GetKey() const;
    void LoadPicture(bool forced = false);
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicFailure(const std::string&) {}
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }

    /// The countdown text shared with the gifts.
    static std::string FormatRemaining(double seconds);
};

}  // namespace KV_Async
