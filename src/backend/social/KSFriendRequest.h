#pragma once
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Kestrune {

class KSUser;

/// One pending friend request; a value record.
struct KSFriendRequest {
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    std::string req_id;
    std::shared_ptr<KSUser> sender;
    std::optional<DateTime> expiry;  ///< UTC; absent when the server gives none

    /// A request object of a list reply; ReplyMemberError when it cannot be read.
    static KSFriendRequest Read(const nlohmann::json& request);
    /// The sender's login mode and id from its identity attributes: the last one that holds a value wins.
    static void SetIdentity(KSUser& sender);
};

}  // namespace Kestrune
