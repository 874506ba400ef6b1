/*
 * Reads one friend request from JSON and derives the sender's login identity from the sender's
 * attributes.
 */
#include "backend/social/KSFriendRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"

namespace Kestrune {

void KSFriendRequest::SetIdentity(KSUser& sender) {
    // There is no early exit, so the order of ID_ATTRS is a priority order from lowest to highest.
    for (const auto& name : KSUser::ID_ATTRS) {
        const auto* value = sender._attribs.Find(name);
        if (!value || value->empty()) continue;
        sender.mode = KSUser::getServiceForMode(name);
        sender.id = *value;
    }
}

KSFriendRequest KSFriendRequest::Read(const nlohmann::json& request) {
    KSFriendRequest r;
    r.req_id = ReplyMembers::Text(request, "id");
    if (ReplyMembers::Has(request, "expiry")) {
        auto at = KSHistoryRecord::ParseDate(ReplyMembers::Text(request, "expiry"));
        // An absent expiry is accepted, but one that does not parse rejects the request.
        if (!at) throw ReplyMemberError("expiry");
        r.expiry = *at;
    }
    if (ReplyMembers::Has(request, "sender")) {
        r.sender = KSUser::Make();
        r.sender->update_attribs(request.at("sender"));
        // Must follow update_attribs, since it works from the sender's attributes.
        SetIdentity(*r.sender);
    }
    return r;
}

}  // namespace Kestrune
