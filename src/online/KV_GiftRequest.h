#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_SenderRecord.h"

namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_GiftData;

/// A gift request received by the player: who asks, for what, and until when.
class KV_GiftRequest : public KV_SenderRecord {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GiftRequest";

    std::string type = TypeName;
    bool bAccepted = false, bExpired = false, bReplied = false;
    double timeRemaining = 0;
    std::shared_ptr<KV_GiftData> giftData;

    static std::shared_ptr<KV_GiftRequest> Create(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    /// The backend request that answers this record; none without it, its id or user name.
    static std::shared_ptr<Kestrune::KSGiftRequest> Create(const KV_GiftRequest* record);
    void CopyFrom(const Kestrune::KSGiftRequest& request);
    void Update(double elapsed);
    /// "DD D:HH H:MM M:SS S"; empty when the time remaining is not above -1.
    std::string TimeRemainingStr() const;
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }

    /// The countdown text shared with the gifts.
    static std::string FormatRemaining(double seconds);
};

}  // namespace KV_Async
