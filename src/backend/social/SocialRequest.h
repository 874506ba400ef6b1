#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/BaseResponse.h"
#include "backend/social/KSFriend.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune {

/// Which friends a graph page shows.
enum class SocialFilterMode { ALL = 0, REGISTERED = 1, UNREGISTERED = 2 };

}  // namespace Kestrune

namespace Kestrune::Internal::Modules::Social {

/// GET "social/graph/{0}/{1}" with "show", "start" and "limit".
class SocialGraphRequest : public KSUserRequest {
public:
    SocialGraphRequest(std::shared_ptr<KSUser> user, SocialFilterMode filter, std::int32_t start,
                       std::int32_t count, std::string tag);
    bool ProcessResponse(const std::string& text) override;
    /// One friend object; the graph's own user gives the mode when the object names none.
    static KSFriend ReadFriend(const nlohmann::json& object, const std::string& fallbackMode);
};

/// POST "social/graph/{0}/{1}/friend_requests" with "friends", a JSON array of modes and ids.
class AddFriendRequest : public KSUserRequest {
public:
    AddFriendRequest(std::shared_ptr<KSUser> sender, const std::vector<std::shared_ptr<KSUser>>& friends,
                     std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// GET "social/graph/{0}/{1}/friend_requests": the requests waiting for the user.
class ListFriendRequests : public KSUserRequest {
public:
    ListFriendRequests(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// POST "social/graph/{0}/{1}/friend_requests/reply" with "req_id", the sender's mode and id and "reply".
class FriendReqReplyRequest : public KSUserRequest {
public:
    FriendReqReplyRequest(std::string req_id, std::shared_ptr<KSUser> user, std::shared_ptr<KSUser> friend_,
                          bool accept, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// POST "social/graph/{0}/{1}/token" with "token" and, unless it is -1, "expires".
class TokenUpdateRequest : public KSUserRequest {
public:
    TokenUpdateRequest(std::shared_ptr<KSUser> user, std::string token, std::int64_t expiry, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// The social module's operations, each with the acting user first.
class Manager {
public:
    static void FetchFriends(const std::shared_ptr<KSUser>& user, SocialFilterMode filter, std::int32_t start,
                             std::int32_t count, const std::string& tag);
    static void SendFriendRequests(const std::shared_ptr<KSUser>& user,
                                   const std::vector<std::shared_ptr<KSUser>>& friends,
                                   const std::string& tag);
    static void ListFriendRequests(const std::shared_ptr<KSUser>& user, const std::string& tag);
    static void FriendRequestReply(const std::shared_ptr<KSUser>& user, const std::string& req_id,
                                   const std::shared_ptr<KSUser>& sender, bool accept,
                                   const std::string& tag);
    static void UpdateToken(const std::shared_ptr<KSUser>& user, const std::string& token,
                            std::int64_t expiry, const std::string& tag);
};

}  // namespace Kestrune::Internal::Modules::Social
