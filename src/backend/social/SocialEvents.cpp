/*
 * Holds the static events of the social module and the table through which RaiseEvent finds one by
 * its text name. Request classes raise by name, and listeners subscribe to the objects.
 */
#include "backend/social/SocialEvents.h"

namespace Kestrune::Events {

Social::TagEvent Social::OnTokenUpdateSuccess;
FailureEvent Social::OnTokenUpdateFailed;
// The table lists this event under a name that differs from the member's, so raising it as
// "OnFriendListRetrieved" would not match a row.
engine::Event<const std::vector<KSFriend>&, const std::string&> Social::OnFriendListRetrieved;
FailureEvent Social::OnFriendListRetrievalFailed;
engine::Event<std::int64_t, const std::string&> Social::OnFriendRequestsSent;
FailureEvent Social::OnFriendRequestSendFailed;
engine::Event<const std::vector<KSFriendRequest>&, const std::string&> Social::OnFriendRequestsRetrieved;
FailureEvent Social::OnFriendRequestRetrievalFailed;
Social::TagEvent Social::OnFriendRequestReplied;
FailureEvent Social::OnFriendRequestReplyFailed;

void Social::RaiseEvent(const std::string& name, const EventArgs& args) {
    // Built once, on the first call. A changed name here must change in the raising code too, as
    // the compiler compares neither.
    static const EventSlot table[] = {
        Slot("OnTokenUpdateSuccess", OnTokenUpdateSuccess),
        Slot("OnTokenUpdateFailed", OnTokenUpdateFailed),
        Slot("OnSocialGraphRetrieved", OnFriendListRetrieved),
        Slot("OnSocialGraphRetrievalFailed", OnFriendListRetrievalFailed),
        Slot("OnFriendRequestsSent", OnFriendRequestsSent),
        Slot("OnFriendRequestSendFailed", OnFriendRequestSendFailed),
        Slot("OnFriendRequestsRetrieved", OnFriendRequestsRetrieved),
        Slot("OnFriendRequestRetrievalFailed", OnFriendRequestRetrievalFailed),
        Slot("OnFriendRequestReplied", OnFriendRequestReplied),
        Slot("OnFriendRequestReplyFailed", OnFriendRequestReplyFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
