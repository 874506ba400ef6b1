#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_GiftData;
class KV_User;

/// A gift the player received, claimed on the device.
class KV_Gift {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Gift";

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string name;
    std::shared_ptr<KV_User> fromUser;
    std::shared_ptr<KV_GiftData> giftData;
    bool bExpired = false, bClaimed = false;
    double timeRemaining = 0;

    bool IsValid() const { return !bExpired && !bClaimed; }
    std::string TimeRemainingStr() const;
    static std::shared_ptr<KV_Gift> Create(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    static std::shared_ptr<KV_Gift> Create(const std::string& json);
    void CopyFrom(const Kestrune::KSGiftRequest& request);
    /// With gift data, refreshes the expired flag from the time; without, the stored flag.
    bool IsExpired(std::int64_t now);
    void Update(double elapsed);
    std::string GetKey() const;
    std::string ToJson();
};

}  // namespace KV_Async
