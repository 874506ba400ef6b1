/*
 * Hands a backend friend request, with its id and sender, to the Add shared by request lists.
 */
#include "online/KV_FriendRequests.h"

#include "backend/social/KSFriendRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_FriendRequest.h"

namespace KV_Async {

int KV_FriendRequests::AddFriendRequest(const Kestrune::KSFriendRequest& request) {
    return Add(request.req_id, request.sender, request);
}

}  // namespace KV_Async
