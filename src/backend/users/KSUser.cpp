#include "backend/users/KSUser.h"

#include <algorithm>

#include "backend/KSManager.h"
#include "backend/ReplyMembers.h"
#include "backend/Utils.h"
#include "backend/gifts/GiftRequest.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/scores/ProfileScoresRequest.h"
#include "backend/sessions/KSSession.h"
#include "backend/social/SocialRequest.h"
#include "backend/users/LoginRequest.h"
#include "backend/users/ProfileRequest.h"
#include "backend/users/ProfileSearchRequest.h"
#include "backend/wallet/KSWallet.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"
#include "engine/rendering/Texture2D.h"

namespace Kestrune {

using namespace Internal::Modules::UserProfile;

const std::vector<std::string> KSUser::ID_ATTRS = {"fbid",  "googleid", "twitterid",
                                                   "email", "deviceid", "username"};

std::shared_ptr<KSUser> KSUser::Make(const std::string& mode, const std::string& id) {
    std::shared_ptr<KSUser> user(new KSUser());
    user->mode = mode;
    user->id = id;
    if (!mode.empty() && !id.empty()) user->_attribs.Set(getModeForService(mode), id);
    user->wallet = std::make_shared<KSWallet>(user);
    user->profile_scores = std::make_shared<KSProfileScores>(user);
    return user;
}

std::string KSUser::getModeForService(const std::string& service) {
    if (service == "g+" || service == "google" || service == "googleplus" || service == "google+")
        return "googleid";
    if (service == "fb" || service == "facebook") return "fbid";
    if (service == "tw" || service == "twitter") return "twitterid";
    if (service == "email" || service == "emailid") return "email";
    if (service == "username") return "username";
    return "deviceid";
}

std::string KSUser::getServiceForMode(const std::string& mode) {
    if (mode == "fbid") return "fb";
    if (mode == "googleid") return "google";
    if (mode == "twitterid") return "twitter";
    if (mode == "email") return "email";
    if (mode == "username") return "username";
    return "guest";
}

bool KSUser::Create(const std::string& mode, const std::string& id,
                    const OrderedMap<std::string, std::string>& attrs, const std::string& tag) {
    auto user = Make(mode, id);
    for (const auto& [name, value] : attrs) {
        if (user->_attribs.Contains(name)) {
            engine::Debug::LogError("KSUser.Create: the attribute " + name +
                                    " is the new user's identity attribute");
            return false;
        }
        user->_attribs.Set(name, value);
    }
    std::make_shared<ProfileCreationRequest>(user, tag)->Execute();
    return true;
}

void KSUser::Login(const std::string& tag) {
    std::make_shared<LoginRequest>(shared_from_this(), tag, true)->Execute();
}

void KSUser::Logout(const std::string& tag) {
    std::make_shared<LogoutRequest>(shared_from_this(), tag)->Execute();
}

void KSUser::RefreshProfile(const std::string& tag) {
    std::make_shared<ProfileRequest>(shared_from_this(), tag)->Execute();
}

void KSUser::UpdateProfile(const std::string& tag) {
    if (_changed_attribs.empty()) return;
    std::make_shared<ProfileUpdateRequest>(shared_from_this(), tag)->Execute();
}

void KSUser::Search(const OrderedMap<std::string, std::string>& queries, const std::string& tag) {
    std::make_shared<ProfileSearchRequest>(queries, tag)->Execute();
}

void KSUser::FetchHistory(std::int64_t start, std::int64_t limit, SortOrder order, const std::string& tag) {
    std::make_shared<HistoryRequest>(shared_from_this(), start, limit, order, tag)->Execute();
}

void KSUser::SetAttribute(const std::string& name, const std::string& value) {
    _attribs.Set(name, value);
    _changed_attribs.Set(name, value);
}

void KSUser::update_attribs(const nlohmann::json& object) {
    const auto& members = ReplyMembers::Object(object, "attribs");
    for (auto it = members.begin(); it != members.end(); ++it) {
        const auto& v = it.value();
        _attribs.Set(it.key(), v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump());
    }
}

void KSUser::update_scores(const nlohmann::json& object) {
    if (!object.is_object() || !object.contains("profile_scores")) throw ReplyMemberError("profile_scores");
    profile_scores->set(object.at("profile_scores"));
}

std::string KSUser::picture_url() {
    if (!_pic_url.empty()) return _pic_url;
    const auto* attr = _attribs.Find("picture_url");
    if (attr && !attr->empty()) _pic_url = *attr;
    return _pic_url;
}

void KSUser::set_picture_url(const std::string& url) {
    if (url.empty()) return;
    _pic_url = url;
    _attribs.Set("picture_url", url);
}

void KSUser::LoadPicture() {
    if (picture) return;
    picture = std::make_shared<engine::Texture2D>(128, 128);
    std::optional<std::string> url = picture_url();
    if (url->empty()) {
        const auto* attr = _attribs.Find("picture_url");
        url = attr ? std::optional<std::string>(*attr) : std::nullopt;
    }
    // An attribute that is present but empty still starts a download, which fails with its logged error.
    if (url) Utils::LoadImgToTexture(*url, picture);
}

void KSUser::ReadIsBot(const nlohmann::json& object) {
    auto it = object.find("is_bot");
    if (it == object.end() || it->is_null()) return;
    if (it->is_boolean()) {
        is_bot = it->get<bool>();
    } else if (it->is_string()) {
        is_bot = TextHelpers::ToLower(it->get<std::string>()) == "true";
    }
}

bool KSUser::Equals(const std::shared_ptr<KSUser>& other) const {
    if (!other) return false;
    const bool mineFewer = _attribs.size() <= other->_attribs.size();
    const auto& walk = mineFewer ? _attribs : other->_attribs;
    const auto& against = mineFewer ? other->_attribs : _attribs;
    for (const auto& [name, value] : walk) {
        engine::Debug::Log("checking for key: " + name + "  ");
        const auto* theirs = against.Find(name);
        if (!theirs) continue;
        if (value != *theirs) return false;
        engine::Debug::Log("ok");
    }
    return true;
}

void KSUser::RefreshScores(const std::string& tag) {
    std::make_shared<Internal::Modules::Scores::ProfileScoresRequest>(shared_from_this(), tag)->Execute();
}

void KSUser::ListAppStateKeys(const std::string& version, const std::string& tag) {
    KSManager::ListAppStateKeys(shared_from_this(), version, tag);
}

void KSUser::FetchAppState(const std::string& version, const std::optional<std::vector<std::string>>& keys,
                           const std::string& tag) {
    KSManager::FetchAppState(shared_from_this(), version, keys, tag);
}

void KSUser::UpdateAppState(const OrderedMap<std::string, std::string>& states, const std::string& version,
                            const std::string& tag) {
    KSManager::UpdateAppState(shared_from_this(), states, version, tag);
}

}  // namespace Kestrune

namespace Kestrune {

void KSUser::FetchLeaderboards(std::optional<LBType> type, std::int64_t start, std::int64_t limit,
                               const std::optional<std::string>& lb_id, const std::string& tag) {
    KSManager::FetchUserLeaderboards(shared_from_this(), type, start, limit, lb_id, tag);
}

void KSUser::FetchMyLBEntry(const std::string& lb_id, const std::string& tag) {
    KSManager::FetchUserLBEntry(shared_from_this(), lb_id, tag);
}

void KSUser::FetchMyLBNearbyEntries(const std::string& lb_id, std::int64_t top_count, std::int64_t limit,
                                    std::int64_t higher_count, std::int64_t lower_count,
                                    const std::string& tag) {
    KSManager::FetchUserLBNearbyEntries(shared_from_this(), lb_id, top_count, limit, higher_count,
                                        lower_count, tag);
}

void KSUser::FindOpponents(LobbyFilter filter, float delta, std::int32_t start, std::int32_t limit,
                           const std::string& tag) {
    KSManager::FindOpponents(shared_from_this(), filter, delta, start, limit, tag);
}

bool KSUser::FindRandomOpponents(LobbyFilter filter, float delta, float epsilon, std::int32_t limit,
                                 bool exclude_friends, bool online_only,
                                 const OrderedMap<std::string, std::string>& custom_queries,
                                 const std::string& tag) {
    return KSManager::FindRandomOpponents(shared_from_this(), filter, delta, epsilon, limit, exclude_friends,
                                          online_only, custom_queries, tag);
}

}  // namespace Kestrune

namespace Kestrune {

void KSUser::UpdateToken(const std::string& token, std::int64_t expiry, const std::string& tag) {
    Internal::Modules::Social::Manager::UpdateToken(shared_from_this(), token, expiry, tag);
}

void KSUser::FetchFriends(SocialFilterMode filter, std::int32_t start, std::int32_t count,
                          const std::string& tag) {
    Internal::Modules::Social::Manager::FetchFriends(shared_from_this(), filter, start, count, tag);
}

void KSUser::SendFriendRequests(const std::vector<std::shared_ptr<KSUser>>& friends, const std::string& tag) {
    Internal::Modules::Social::Manager::SendFriendRequests(shared_from_this(), friends, tag);
}

void KSUser::FriendRequestReply(const KSFriendRequest& request, bool accept, const std::string& tag) {
    Internal::Modules::Social::Manager::FriendRequestReply(shared_from_this(), request.req_id, request.sender,
                                                           accept, tag);
}

void KSUser::ListFriendRequests(const std::string& tag) {
    Internal::Modules::Social::Manager::ListFriendRequests(shared_from_this(), tag);
}

void KSUser::FetchAchievements(const std::string& tag) {
    KSManager::FetchUserAchievements(shared_from_this(), tag);
}

void KSUser::SendGiftRequest(std::shared_ptr<KSGiftRequest::ItemList> items, std::int64_t expiry,
                             const std::string& tag) {
    KSGiftRequest::Create(shared_from_this(), std::move(items), expiry, tag);
}

void KSUser::GiftRequestReply(const std::shared_ptr<KSGiftRequest>& request,
                              std::shared_ptr<KSGiftRequest::ItemList> items, bool accept,
                              const std::string& tag) {
    request->Reply(shared_from_this(), std::move(items), accept, tag);
}

void KSUser::ListGiftRequests(std::int32_t start, std::int32_t limit, SortOrder ordering,
                              const std::string& tag) {
    Internal::Modules::Gifts::Manager::FetchGiftRequests(shared_from_this(), start, limit, ordering, tag);
}

bool KSUser::SendGifts(std::shared_ptr<KSGiftRequest::ItemList> items,
                       std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users, const std::string& tag) {
    return Internal::Modules::Gifts::Manager::SendGifts(shared_from_this(), std::move(items),
                                                        std::move(users), tag);
}

}  // namespace Kestrune
