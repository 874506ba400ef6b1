/*
 * Turns a backend friend into the game's own record, either new through Create or refreshed in
 * place through CopyFrom, and writes that record as JSON.
 */
#include "online/KV_Friend.h"

#include "backend/social/KSFriend.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_User.h"

namespace KV_Async {

std::shared_ptr<KV_Friend> KV_Friend::Create(const Kestrune::KSFriend* backendFriend) {
    if (!backendFriend) return nullptr;
    auto f = std::make_shared<KV_Friend>();
    f->CopyFrom(*backendFriend);
    return f;
}

void KV_Friend::CopyFrom(const Kestrune::KSFriend& f) {
    // Any other backend status changes nothing: a new record stays at None, a refreshed one keeps
    // its earlier status.
    if (f.status == Kestrune::KSFriendStatus::REGISTERED)
        status = KV_AsyncMultiplayer::KV_Friend_Status::Playing;
    else if (f.status == Kestrune::KSFriendStatus::UNREGISTERED)
        status = KV_AsyncMultiplayer::KV_Friend_Status::NonPlaying;
    pic = f.picture;
    id = f.id.value_or("");
    FillSender(f.attrs, f.user, f.picture);
}

nlohmann::ordered_json KV_Friend::ToJsonObject() const {
    nlohmann::ordered_json j;
    WriteSender(j, type);
    j["status"] = static_cast<int>(status);
    j["user"] = user ? user->ToJsonObject() : nlohmann::ordered_json(nullptr);
    return j;
}

}  // namespace KV_Async
