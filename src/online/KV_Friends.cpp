/*
 * Keeps the player's friends without duplicates and fetches them page by page. UpdateFriendList
 * requests a page from the layer, whose answer passes each friend to AddFriend, which moves
 * startIndex on. The layer then calls UpdateFriendList again until a short page, an empty one or a
 * failure stops it.
 */
#include "online/KV_Friends.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/social/KSFriend.h"
#include "online/KV_Friend.h"
#include "online/KV_SenderFields.h"

namespace KV_Async {

namespace {
std::string Attr(const Kestrune::KSFriend& f, const char* key) {
    const auto* v = f.attrs.Find(key);
    return v && *v ? **v : std::string();
}
const char* StatusName(KV_AsyncMultiplayer::KV_Friend_Status s) {
    switch (s) {
        case KV_AsyncMultiplayer::KV_Friend_Status::All:
            return "All";
        case KV_AsyncMultiplayer::KV_Friend_Status::Playing:
            return "Playing";
        case KV_AsyncMultiplayer::KV_Friend_Status::NonPlaying:
            return "NonPlaying";
        case KV_AsyncMultiplayer::KV_Friend_Status::Max:
            return "Max";
        default:
            return "None";
    }
}
}  // namespace

std::string KV_Friends::GetKey(const std::string& id, const std::string& firstName,
                               const std::string& lastName) {
    return KV_SenderFields::CollectionKey(id, firstName, lastName);
}

int KV_Friends::AddFriend(const Kestrune::KSFriend* f) {
    if (!f) return -1;
    if (!Ids) Ids = std::make_shared<std::vector<std::string>>();
    if (!friendList) friendList = std::make_shared<std::vector<std::shared_ptr<KV_Friend>>>();
    const std::string fid = f->id.value_or("");
    const std::string key = GetKey(fid, Attr(*f, "first_name"), Attr(*f, "last_name"));
    // The key detects a known friend, the id then finds the record to refresh.
    if (std::find(Ids->begin(), Ids->end(), key) != Ids->end()) {
        for (std::size_t i = 0; i < friendList->size(); ++i) {
            if ((*friendList)[i]->id == fid) {
                (*friendList)[i]->CopyFrom(*f);
                // A known friend also filled a place in the fetched page, so the next page must
                // start behind it.
                if (bAutoUpdate) ++startIndex;
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    auto record = KV_Friend::Create(f);
    friendList->push_back(record);
    count = static_cast<std::int32_t>(friendList->size());
    Ids->push_back(key);
    record->LoadPicture(false);
    if (bAutoUpdate) ++startIndex;
    return count - 1;
}

void KV_Friends::UpdateFriendList(KV_AsyncMultiplayer::KV_Friend_Status status) {
    using S = KV_AsyncMultiplayer::KV_Friend_Status;
    // A first call starts at 0. While paging, None or the same status goes on, and a different one
    // restarts: after 10 friends under Playing, None asks from 10 but All from 0.
    if (!bAutoUpdate) {
        startIndex = 0;
        if (status != S::None) friendStatus = status;
    } else if (status != S::None) {
        if (status != friendStatus) startIndex = 0;
        friendStatus = status;
    }
    // Must be set before the request: GetFriendList may refuse at once and call StopAutoUpdate,
    // which a later assignment would undo.
    bAutoUpdate = true;
    if (auto* layer = KV_AsyncMultiplayer::Instance())
        layer->GetFriendList(friendStatus, startIndex, autoLimit,
                             std::string(StatusName(friendStatus)) + "|||" + userName);
}

void KV_Friends::StopAutoUpdate() {
    // startIndex may stay as it is, since the next UpdateFriendList resets it when paging is off.
    friendStatus = KV_AsyncMultiplayer::KV_Friend_Status::None;
    bAutoUpdate = false;
}

void KV_Friends::Clear() {
    if (friendList) friendList->clear();
    friendList.reset();
    if (Ids) Ids->clear();
    Ids.reset();
    count = 0;
    bAutoUpdate = false;
    friendStatus = KV_AsyncMultiplayer::KV_Friend_Status::None;
    autoLimit = 0;
    startIndex = 0;
}

std::string KV_Friends::ToJson() {
    count = friendList ? static_cast<std::int32_t>(friendList->size()) : 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (friendList)
        for (const auto& f : *friendList) list.push_back(f->ToJsonObject());
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["count"] = count;
    j["friendList"] = list;
    return j.dump();
}

std::shared_ptr<KV_Friends> KV_Friends::Create(const std::string& json) {
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    // Parsing without exceptions yields a discarded value for malformed text, which the object
    // test below turns away.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto f = std::make_shared<KV_Friends>();
    // Only the user name is restored; the friends themselves are not read back.
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) f->userName = it->get<std::string>();
    return f;
}

}  // namespace KV_Async
