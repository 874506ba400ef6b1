#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "online/KV_SenderRecord.h"

namespace Kestrune {
struct KSFriendRequest;
}

namespace KV_Async {

/// One friend request received by the player.
class KV_FriendRequest : public KV_SenderRecord {
public:
    static constexpr const char* TypeName = "KV_Async.KV_FriendRequest";
    /// 9999-12-31 23:59:59 plus one second as Unix seconds: a request without expiry.
    static constexpr double MaxDateSeconds = 253402300800.0;

    std::string type = TypeName;
    bool bAccepted = false;
    bool bExpired = false;
    bool bReplied = false;
    double expiresAt = 0;

    /// None when the request id is empty or there is no sender.
    static std::shared_ptr<KV_FriendRequest> Create(const Kestrune::KSFriendRequest& request);
    /// The backend request that answers this record; none without the record, its id or user name.
    static std::optional<Kestrune::KSFriendRequest> Create(const KV_FriendRequest* record);
    void CopyFrom(const Kestrune::KSFriendRequest& request);
    /// Counts a pending request's expiry down by the elapsed seconds.
    void Update(double elapsed);
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
};

}  // namespace KV_Async
