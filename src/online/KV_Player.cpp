/*
 * Keeps the player's state and hands it to the records of the online features. Initialize creates
 * the records that are null and stamps userName on them, Update passes the time step to three of
 * them, and Clear drops them all. The league functions edit one map and report a change to
 * KV_AsyncMultiplayer once per call. Pictures go through KV_WWWRequest, keyed by userName, and
 * arrive in a callback.
 */
#include "online/KV_Player.h"

#include "engine/rendering/Texture2D.h"
#include "online/KV_FriendRequests.h"
#include "online/KV_Friends.h"
#include "online/KV_GameData.h"
#include "online/KV_GiftRequests.h"
#include "online/KV_Gifts.h"
#include "online/KV_Login.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_Rewards.h"
#include "online/KV_Text.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "online/KV_Wallet.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Sessions.h"

namespace KV_Async {

KV_Player::KV_Player() = default;

KV_Player::~KV_Player() {
    Clear();
}

// Keeps existing records and restamps the names, so it must run again after userName changes or
// after Clear.
void KV_Player::Initialize() {
    // login comes first because the display name of profileScores is built from login->Email.
    if (!login) login = std::make_shared<KV_Login>();
    login->userName = userName;
    if (!profileScores) {
        profileScores = std::make_shared<KV_ProfileScores>();
        profileScores->Initialize();
    }
    profileScores->userName = userName;
    profileScores->name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, login->Email);
    if (!sessions) sessions = std::make_shared<KV_Sessions>();
    sessions->userName = userName;
    if (!wallet) wallet = std::make_shared<KV_Wallet>();
    wallet->userName = userName;
    if (!rewards) rewards = std::make_shared<KV_Rewards>();
    rewards->userName = userName;
    if (!gifts) {
        gifts = std::make_shared<KV_Gifts>();
        gifts->giftList = std::make_shared<std::vector<std::shared_ptr<KV_Gift>>>();
    }
    gifts->userName = userName;
    if (!friends) friends = std::make_shared<KV_Friends>();
    friends->userName = userName;
    if (!leagues) leagues = std::make_shared<KV_Leagues>();
    leagues->userName = userName;
    if (!friendRequests) friendRequests = std::make_shared<KV_FriendRequests>();
    friendRequests->userName = userName;
    if (!giftRequests) giftRequests = std::make_shared<KV_GiftRequests>();
    giftRequests->userName = userName;
    if (!gameData) gameData = std::make_shared<KV_GameData>();
    gameData->userName = userName;
    EnsureMap();
}

// Refills one cached KV_User and returns that same object until Clear, so a caller who keeps the
// pointer sees it change on the next call.
std::shared_ptr<KV_User> KV_Player::CreateUser() {
    if (!tempUser) tempUser = std::make_shared<KV_User>();
    auto& u = *tempUser;
    u.userName = userName;
    u.group = group;
    u.roles = roles;
    u.firstName = firstName;
    u.lastName = lastName;
    u.name =
        KV_AsyncMultiplayer::GetName(userName, firstName, lastName, login ? login->Email : std::string());
    u.country = country;
    u.language = language;
    u.latitude = latitude;
    u.longitude = longitude;
    u.bLocked = bIsLocked;
    u.bIsGuest = bIsGuest;
    u.bIsBot = bIsBot;
    u.picUrl = picUrl;
    u.SetPic(pic);
    if (gameData) u.gameData = gameData;
    if (profileScores) u.profileScores = profileScores;
    if (!customData.empty()) u.customData = customData;
    if (!extras.empty()) u.extras = extras;
    if (existingLeagues && !existingLeagues->empty()) {
        u.existingLeagues.clear();
        for (const auto& [k, v] : *existingLeagues) u.existingLeagues[k] = v;
    }
    return tempUser;
}

// The map is null in a new player and after Clear. Every add and remove function calls this first,
// because the code after it dereferences the map unchecked.
void KV_Player::EnsureMap() {
    if (!existingLeagues) existingLeagues = std::make_shared<std::map<std::string, std::string>>();
}

namespace {
// Without a multiplayer instance the change stays in the local map, and the callers still return
// true.
void Send(const std::string& tag) {
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->UpdateExistingLeagues(tag);
}
}  // namespace

// Keeps one league per type_id, the first one added. A second of the same type is skipped even
// within one list, since each accepted league enters the map at once. A cross-platform league with
// id 42 is stored as 42|||.
bool KV_Player::AddExistingLeagues(const std::vector<std::shared_ptr<KV_League>>* list) {
    EnsureMap();
    if (!list || list->empty()) return false;
    std::string tag;
    for (const auto& league : *list) {
        if (!league || league->type_id.empty() || league->id.empty() ||
            existingLeagues->count(league->type_id))
            continue;
        (*existingLeagues)[league->type_id] =
            league->id + (league->bIsCrossPlatform ? CrossPlatformPostFix : "");
        // type_id is never empty here, so an empty tag after the loop means that nothing was
        // added.
        tag += league->type_id;
    }
    if (tag.empty()) return false;
    Send(tag);
    return true;
}

bool KV_Player::AddExistingLeague(const std::shared_ptr<KV_League>& league) {
    EnsureMap();
    if (!league || league->type_id.empty() || league->id.empty() || existingLeagues->count(league->type_id))
        return false;
    (*existingLeagues)[league->type_id] = league->id + (league->bIsCrossPlatform ? CrossPlatformPostFix : "");
    Send(league->type_id);
    return true;
}

// Callers must have run EnsureMap. With 42||| stored under type A, the id 42 matches once the
// postfix is stripped, so key A is erased and the tag is "42;". Ids that match nothing are
// ignored.
bool KV_Player::RemoveIds(const std::vector<std::string>& ids) {
    std::vector<std::string> keys;
    std::string tag;
    for (const auto& id : ids) {
        if (id.empty()) continue;
        for (const auto& [k, v] : *existingLeagues) {
            if (KV_Text::ReplaceAll(v, CrossPlatformPostFix, "") != id) continue;
            // Keys are gathered first because erasing inside the range-for would invalidate its
            // iterator. Erasing a key listed twice is a no-op.
            keys.push_back(k);
            tag += id + ";";
        }
    }
    if (keys.empty()) return false;
    for (const auto& k : keys) existingLeagues->erase(k);
    Send(tag);
    return true;
}

bool KV_Player::RemoveExistingLeague(const std::string& leagueId) {
    EnsureMap();
    if (leagueId.empty()) return false;
    return RemoveIds({leagueId});
}

bool KV_Player::RemoveExistingLeagues(const std::vector<std::string>* leagueIds) {
    EnsureMap();
    if (!leagueIds || leagueIds->empty()) return false;
    return RemoveIds(*leagueIds);
}

bool KV_Player::RemoveExistingLeague(const std::shared_ptr<KV_League>& league) {
    EnsureMap();
    if (!league || league->id.empty()) return false;
    return RemoveIds({league->id});
}

// Null leagues and empty ids are dropped; if none remain, RemoveIds returns false without sending.
bool KV_Player::RemoveExistingLeagues(const std::vector<std::shared_ptr<KV_League>>* list) {
    EnsureMap();
    if (!list || list->empty()) return false;
    std::vector<std::string> ids;
    for (const auto& l : *list)
        if (l && !l->id.empty()) ids.push_back(l->id);
    return RemoveIds(ids);
}

bool KV_Player::IsFBLinked() const {
    return login && !login->FB_ID.empty();
}
bool KV_Player::IsGPLinked() const {
    return login && !login->GP_ID.empty();
}
bool KV_Player::IsFBLinkedWith(const std::string& id) const {
    return !id.empty() && IsFBLinked() && login->FB_ID == id;
}
bool KV_Player::IsGPLinkedWith(const std::string& id) const {
    return !id.empty() && IsGPLinked() && login->GP_ID == id;
}

// A null texture is ignored; DeletePic is the way to remove the picture.
void KV_Player::SetPic(const std::shared_ptr<engine::Texture2D>& tex) {
    if (tex) pic = tex;
}

void KV_Player::LoadPicture(bool bForced) {
    // The callback holds a weak pointer, so a pending load doesn't keep the player alive and a
    // late result is dropped. The player must be owned by a shared_ptr, otherwise this pointer is
    // empty and no result is delivered.
    std::weak_ptr<KV_Player> weak = weak_from_this();
    if (!bForced) {
        if (auto cached = KV_WWWRequest::GetTexture(userName)) {
            SetPic(cached);
            return;
        }
    }
    KV_WWWRequest::LoadPicture(userName, picUrl, bForced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->OnPicSuccess(t);
    });
}

void KV_Player::LoadPicture(KV_AsyncMultiplayer::KV_Login_Type lType) {
    if (!login) return;
    if (lType == KV_AsyncMultiplayer::KV_Login_Type::Google)
        LoadPicture(login->GP_PicUrl);
    else if (lType == KV_AsyncMultiplayer::KV_Login_Type::Facebook)
        LoadPicture(login->FB_PicUrl);
}

void KV_Player::LoadPicture(const std::string& url) {
    if (url.empty()) return;
    // The old picture leaves both the player and the cache before the new load, otherwise a later
    // unforced load could find it under the same userName.
    pic.reset();
    KV_WWWRequest::DeleteTexture(userName);
    picUrl = url;
    LoadPicture(true);
}

void KV_Player::OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture) {
    KV_AsyncMultiplayer::Log("OnPicSuccess " + userName);
    if (texture) pic = texture;
}

void KV_Player::Update(double delta) {
    if (leagues) leagues->Update(delta);
    if (giftRequests) giftRequests->Update(delta);
    if (gifts) gifts->Update(delta);
}

// Records are cleared before their pointer is reset, because reset alone only gives up this
// object's share. userName and the other text fields stay, so Initialize can rebuild the records
// for the same player. A second call finds null pointers and skips them.
void KV_Player::Clear() {
    gameData.reset();
    profileScores.reset();
    wallet.reset();
    login.reset();
    if (sessions) sessions->Clear();
    sessions.reset();
    if (rewards) rewards->Clear();
    rewards.reset();
    if (gifts) gifts->Clear();
    gifts.reset();
    if (friends) friends->Clear();
    friends.reset();
    if (leagues) leagues->Clear();
    leagues.reset();
    if (friendRequests) friendRequests->Clear();
    friendRequests.reset();
    if (giftRequests) giftRequests->Clear();
    giftRequests.reset();
    if (existingLeagues) existingLeagues->clear();
    existingLeagues.reset();
    tempUser.reset();
    pic.reset();
    bIsLocked = bIsGuest = bIsBot = false;
}

std::string KV_Player::ToJson() const {
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["group"] = group;
    j["roles"] = roles;
    j["latitude"] = latitude;
    j["longitude"] = longitude;
    j["firstName"] = firstName;
    j["lastName"] = lastName;
    j["email"] = email;
    j["name"] = name;
    j["country"] = country;
    j["language"] = language;
    j["picUrl"] = picUrl;
    j["bIsLocked"] = bIsLocked;
    j["bIsGuest"] = bIsGuest;
    j["bIsBot"] = bIsBot;
    j["gameData"] = gameData ? gameData->ToJsonObject() : nlohmann::ordered_json(nullptr);
    j["profileScores"] = profileScores ? profileScores->ToJsonObject() : nlohmann::ordered_json(nullptr);
    j["login"] = login ? login->ToJsonObject() : nlohmann::ordered_json(nullptr);
    j["customData"] = customData;
    j["extras"] = extras;
    j["existingLeagues"] =
        existingLeagues ? nlohmann::ordered_json(*existingLeagues) : nlohmann::ordered_json(nullptr);
    return j.dump();
}

// Parsing the text again gives plain json values in place of ordered_json ones.
std::shared_ptr<std::map<std::string, nlohmann::json>> KV_Player::ToDictionary() const {
    const auto text = ToJson();
    if (text.empty()) return nullptr;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

// TypeName must occur somewhere in the text, a cheap substring test made before parsing. The flags
// and sub-records are not read back: flags stay false and records stay null until Initialize.
std::shared_ptr<KV_Player> KV_Player::Create(const std::string& json) {
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto p = std::make_shared<KV_Player>();
    // A missing key or a value that is not a string leaves the field empty.
    for (auto [key, field] : {std::pair{"userName", &p->userName},
                              {"group", &p->group},
                              {"roles", &p->roles},
                              {"firstName", &p->firstName},
                              {"lastName", &p->lastName},
                              {"email", &p->email},
                              {"name", &p->name},
                              {"country", &p->country},
                              {"language", &p->language},
                              {"picUrl", &p->picUrl},
                              {"customData", &p->customData},
                              {"extras", &p->extras}})
        if (auto it = j.find(key); it != j.end() && it->is_string()) *field = it->get<std::string>();
    if (auto it = j.find("latitude"); it != j.end() && it->is_number())
        p->latitude = KV_Text::ToFloat(it->get<double>());
    if (auto it = j.find("longitude"); it != j.end() && it->is_number())
        p->longitude = KV_Text::ToFloat(it->get<double>());
    // Without a stored map the pointer stays null until EnsureMap; entries that are not strings
    // are skipped.
    if (auto it = j.find("existingLeagues"); it != j.end() && it->is_object()) {
        p->existingLeagues = std::make_shared<std::map<std::string, std::string>>();
        for (auto e = it->begin(); e != it->end(); ++e)
            if (e->is_string()) (*p->existingLeagues)[e.key()] = e->get<std::string>();
    }
    return p;
}

}  // namespace KV_Async
