#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/social/KSFriend.h"
#include "backend/social/KSFriendRequest.h"

namespace Kestrune::Events {

/// Results of the social module. The friend list's pair is raised under the names
/// "OnSocialGraphRetrieved" and "OnSocialGraphRetrievalFailed".
class Social {
public:
    using TagEvent = engine::Event<const std::string&>;

    static TagEvent OnTokenUpdateSuccess;
    static FailureEvent OnTokenUpdateFailed;
    static engine::Event<const std::vector<KSFriend>&, const std::string&> OnFriendListRetrieved;
    static FailureEvent OnFriendListRetrievalFailed;
    /// How many of the given users the server found.
    static engine::Event<std::int64_t, const std::string&> OnFriendRequestsSent;
    static FailureEvent OnFriendRequestSendFailed;
    static engine::Event<const std::vector<KSFriendRequest>&, const std::string&> OnFriendRequestsRetrieved;
    static FailureEvent OnFriendRequestRetrievalFailed;
    static TagEvent OnFriendRequestReplied;
    static FailureEvent OnFriendRequestReplyFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
