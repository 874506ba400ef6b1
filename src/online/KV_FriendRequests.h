/*
 * Specialises the common request list for friend requests.
 */
#pragma once
#include <memory>
#include <string>

#include "online/KV_RequestList.h"

namespace Kestrune {
struct KSFriendRequest;
}

namespace KV_Async {

class KV_FriendRequest;

/// The friend requests the player received.
class KV_FriendRequests : public KV_RequestList<KV_FriendRequests, KV_FriendRequest> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_FriendRequests";

    std::string type = TypeName;

    // Returns the index of the record in requestList, or a negative value when there is none.
    int AddFriendRequest(const Kestrune::KSFriendRequest& request);
};

}  // namespace KV_Async
