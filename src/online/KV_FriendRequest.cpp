/*
 * Converts friend requests both ways: a received backend request becomes a record for the game,
 * and a record becomes the minimal backend request needed to reply.
 */
#include "online/KV_FriendRequest.h"

#include "backend/social/KSFriendRequest.h"
#include "backend/timer/Timer.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Text.h"
#include "online/KV_User.h"

namespace KV_Async {

std::shared_ptr<KV_FriendRequest> KV_FriendRequest::Create(const Kestrune::KSFriendRequest& request) {
    if (request.req_id.empty() || !request.sender) return nullptr;
    auto r = std::make_shared<KV_FriendRequest>();
    r->CopyFrom(request);
    return r;
}

std::optional<Kestrune::KSFriendRequest> KV_FriendRequest::Create(const KV_FriendRequest* record) {
    if (!record || record->id.empty() || record->userName.empty()) return std::nullopt;
    // The expiry is only logged; the reply carries just the id and the sender.
    KV_AsyncMultiplayer::Log("expiresAt " + KV_Text::Number(record->expiresAt));
    Kestrune::KSFriendRequest r;
    r.req_id = record->id;
    r.sender = Kestrune::KSUser::Make("username", record->userName);
    return r;
}

void KV_FriendRequest::CopyFrom(const Kestrune::KSFriendRequest& request) {
    // Repeats the test in Create because CopyFrom can be called directly; an unusable request
    // leaves the record as it was.
    if (request.req_id.empty() || !request.sender) return;
    picUrl = request.sender->picture_url();
    pic = request.sender->picture;
    id = request.req_id;
    expiresAt = request.expiry ? static_cast<double>(Kestrune::Timer::ConvertToUnixTime(*request.expiry))
                               : MaxDateSeconds;
    if (expiresAt <= -62135596800.0) expiresAt = MaxDateSeconds;  // the minimum date: no expiry
    // Comes after the replacement of missing dates, so a request without expiry is not taken for
    // expired. A time of 0 is expired, 1 is not.
    bExpired = expiresAt < 1;
    FillSender(request.sender->_attribs, request.sender, request.sender->picture);
}

void KV_FriendRequest::Update(double elapsed) {
    // Counted down like a remaining time, as the gift requests' countdown; nothing calls it.
    if (bReplied || bAccepted || bExpired) return;
    expiresAt -= elapsed;
    // With 5 seconds left and 6 elapsed the result is -1, which becomes 0 and marks the request
    // expired.
    if (expiresAt < 0) {
        expiresAt = 0;
        bExpired = true;
    }
}

nlohmann::ordered_json KV_FriendRequest::ToJsonObject() const {
    nlohmann::ordered_json j;
    WriteSender(j, type);
    j["bAccepted"] = bAccepted;
    j["bExpired"] = bExpired;
    j["bReplied"] = bReplied;
    j["expiresAt"] = expiresAt;
    j["user"] = user ? user->ToJsonObject() : nlohmann::ordered_json(nullptr);
    return j;
}

}  // namespace KV_Async
