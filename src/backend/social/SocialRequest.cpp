/*
 * Builds the social module's web requests and turns their replies into events. A Manager method
 * creates a request and executes it; the constructor has already set the path and fields.
 * ProcessResponse gives the reply text to a SocialResponse together with the name of the failure
 * event and a function that reads the JSON and raises the success event. Reading comes before
 * raising, so an exception while reading means that no success event is raised from that function.
 */
#include "backend/social/SocialRequest.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "backend/ReadingResponse.h"
#include "backend/ReplyMembers.h"
#include "backend/Utils.h"
#include "backend/social/SocialEvents.h"
#include "core/foundations/TextHelpers.h"
#include "engine/rendering/Texture2D.h"

namespace Kestrune::Internal::Modules::Social {

using Events::Args;
using Raise = Events::Social;
using SocialResponse = ReadingResponse<Raise>;
using nlohmann::json;

SocialGraphRequest::SocialGraphRequest(std::shared_ptr<KSUser> who, SocialFilterMode filter,
                                       std::int32_t start, std::int32_t count, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "social/graph/{0}/{1}", std::move(who), std::move(tag)) {
    // Any filter other than the two named ones asks for "all".
    AddField("show", filter == SocialFilterMode::REGISTERED     ? "registered"
                     : filter == SocialFilterMode::UNREGISTERED ? "unregistered"
                                                                : "all");
    AddField("start", std::to_string(start));
    AddField("limit", std::to_string(count));
}

// Builds one friend from an element of the "friends" array. Known members go to fields and the
// rest to attrs as text; a member of the wrong shape throws instead of giving a half-read friend.
KSFriend SocialGraphRequest::ReadFriend(const json& object, const std::string& fallbackMode) {
    if (!object.is_object()) throw ReplyMemberError("friends");
    KSFriend f;
    if (object.contains("mode"))
        f.mode = ReplyMembers::Text(object, "mode");
    else if (object.contains("src"))
        f.mode = ReplyMembers::Text(object, "src");
    else
        f.mode = fallbackMode;
    if (ReplyMembers::Has(object, "id")) f.id = ReplyMembers::Text(object, "id");
    // Only "unregistered", in any letter case, gives UNREGISTERED; any other text counts as
    // registered, although the field's default is the opposite.
    f.status = TextHelpers::ToLower(ReplyMembers::Text(object, "status")) == "unregistered"
                   ? KSFriendStatus::UNREGISTERED
                   : KSFriendStatus::REGISTERED;
    const auto& data = ReplyMembers::Object(ReplyMembers::Object(object, "picture"), "data");
    // The url must be present but may be null, which stands for a friend without a picture; a
    // number, for example, is refused.
    if (!data.contains("url") || !(data.at("url").is_string() || data.at("url").is_null()))
        throw ReplyMemberError("url");
    // Null is stored as an entry without a value, so "picture_url" is in attrs for every friend
    // that is returned.
    f.attrs.Set("picture_url", data.at("url").is_string()
                                   ? std::optional<std::string>(data.at("url").get<std::string>())
                                   : std::nullopt);
    if (ReplyMembers::Has(object, "attribs")) {
        // A friend without an id gets a user with an empty one. Both updates receive the whole
        // friend object, not just the member that was tested for.
        f.user = KSUser::Make(f.mode, f.id.value_or(""));
        f.user->update_attribs(object);
        if (ReplyMembers::Has(object, "profile_scores")) f.user->update_scores(object);
    }
    // These names are kept out of attrs. "src" is not among them, so it lands in attrs even when
    // it also supplied the mode.
    static const char* read[] = {"id", "mode", "status", "picture", "attribs", "profile_scores"};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(std::begin(read), std::end(read), it.key()) != std::end(read)) continue;
        if (it.key() == "picture_url") throw ReplyMemberError("picture_url");  // would hide the picture's
        const auto& v = it.value();
        // Strings are stored without quotes and other values as their JSON text: 42 becomes "42"
        // and true becomes "true". Null keeps the name but has no value.
        f.attrs.Set(it.key(), v.is_null()     ? std::nullopt
                              : v.is_string() ? std::optional<std::string>(v.get<std::string>())
                                              : std::optional<std::string>(v.dump()));
    }
    // Created even when there is no url, so the picture pointer is never null in a returned
    // friend.
    f.picture = std::make_shared<engine::Texture2D>(128, 128);
    // Two tests are needed: the first for the entry, the second for a value in it, as a null url
    // leaves the entry empty.
    if (const auto* url = f.attrs.Find("picture_url"); url && *url) Utils::LoadImgToTexture(**url, f.picture);
    return f;
}

bool SocialGraphRequest::ProcessResponse(const std::string& text) {
    SocialResponse(shared_from_this(), "OnSocialGraphRetrievalFailed", [this](const json& reply) {
        std::vector<KSFriend> friends;
        // One unreadable friend throws out of this loop, so listeners get the whole list or no
        // success event at all. The request's own user supplies the mode for friends that name
        // none.
        for (const auto& object : ReplyMembers::Array(reply, "friends"))
            friends.push_back(ReadFriend(object, user->mode));
        Raise::RaiseEvent("OnSocialGraphRetrieved", Args(friends, TAG));
    }).Parse(text);
    // Returned whatever the reply held; the outcome is told through events, not through this
    // value.
    return true;
}

AddFriendRequest::AddFriendRequest(std::shared_ptr<KSUser> sender,
                                   const std::vector<std::shared_ptr<KSUser>>& friends, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "social/graph/{0}/{1}/friend_requests", std::move(sender),
                    std::move(tag)) {
    AddUsersField("friends", friends);
}

bool AddFriendRequest::ProcessResponse(const std::string& text) {
    SocialResponse(shared_from_this(), "OnFriendRequestSendFailed", [this](const json& reply) {
        Raise::RaiseEvent("OnFriendRequestsSent", Args(ReplyMembers::Integer(reply, "found"), TAG));
    }).Parse(text);
    return true;
}

ListFriendRequests::ListFriendRequests(std::shared_ptr<KSUser> who, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "social/graph/{0}/{1}/friend_requests", std::move(who),
                    std::move(tag)) {}

bool ListFriendRequests::ProcessResponse(const std::string& text) {
    SocialResponse(shared_from_this(), "OnFriendRequestRetrievalFailed", [this](const json& reply) {
        std::vector<KSFriendRequest> requests;
        // A count of 0 means "requests" is not looked at and may be absent. The count is otherwise
        // only a gate: with count 2 and three elements, three are read.
        if (ReplyMembers::Integer(reply, "count") > 0)
            for (const auto& object : ReplyMembers::Array(reply, "requests"))
                requests.push_back(KSFriendRequest::Read(object));
        Raise::RaiseEvent("OnFriendRequestsRetrieved", Args(requests, TAG));
    }).Parse(text);
    return true;
}

FriendReqReplyRequest::FriendReqReplyRequest(std::string req_id, std::shared_ptr<KSUser> who,
                                             std::shared_ptr<KSUser> sender, bool accept, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "social/graph/{0}/{1}/friend_requests/reply", std::move(who),
                    std::move(tag)) {
    AddField("req_id", req_id);
    // An empty sender is sent as two empty strings, so both fields are present in the request
    // either way.
    AddField("friend:mode", sender ? sender->mode : "");
    AddField("friend:id", sender ? sender->id : "");
    AddField("reply", accept ? "accept" : "deny");
}

bool FriendReqReplyRequest::ProcessResponse(const std::string& text) {
    // The reply's content is ignored; reaching this function is enough to raise success.
    SocialResponse(shared_from_this(), "OnFriendRequestReplyFailed", [this](const json&) {
        Raise::RaiseEvent("OnFriendRequestReplied", Args(TAG));
    }).Parse(text);
    return true;
}

TokenUpdateRequest::TokenUpdateRequest(std::shared_ptr<KSUser> who, std::string token, std::int64_t expiry,
                                       std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "social/graph/{0}/{1}/token", std::move(who), std::move(tag)) {
    AddField("token", token);
    // An expiry of -1 means none is given, and the field is left out; any other value is sent, so
    // 0 goes out as "0".
    if (expiry != -1) AddField("expires", std::to_string(expiry));
}

bool TokenUpdateRequest::ProcessResponse(const std::string& text) {
    SocialResponse(shared_from_this(), "OnTokenUpdateFailed", [this](const json&) {
        Raise::RaiseEvent("OnTokenUpdateSuccess", Args(TAG));
    }).Parse(text);
    return true;
}

void Manager::FetchFriends(const std::shared_ptr<KSUser>& user, SocialFilterMode filter, std::int32_t start,
                           std::int32_t count, const std::string& tag) {
    // The request must be owned by a shared pointer because ProcessResponse calls
    // shared_from_this. This temporary pointer is gone once the statement ends, so a request still
    // waiting for its reply needs another owner.
    std::make_shared<SocialGraphRequest>(user, filter, start, count, tag)->Execute();
}

void Manager::SendFriendRequests(const std::shared_ptr<KSUser>& user,
                                 const std::vector<std::shared_ptr<KSUser>>& friends,
                                 const std::string& tag) {
    std::make_shared<AddFriendRequest>(user, friends, tag)->Execute();
}

void Manager::ListFriendRequests(const std::shared_ptr<KSUser>& user, const std::string& tag) {
    // The qualification is required: inside this class the bare name means the method itself, not
    // the request type.
    std::make_shared<Social::ListFriendRequests>(user, tag)->Execute();
}

void Manager::FriendRequestReply(const std::shared_ptr<KSUser>& user, const std::string& req_id,
                                 const std::shared_ptr<KSUser>& sender, bool accept, const std::string& tag) {
    // The constructor takes req_id before the user, the reverse of this method's order.
    std::make_shared<FriendReqReplyRequest>(req_id, user, sender, accept, tag)->Execute();
}

void Manager::UpdateToken(const std::shared_ptr<KSUser>& user, const std::string& token, std::int64_t expiry,
                          const std::string& tag) {
    std::make_shared<TokenUpdateRequest>(user, token, expiry, tag)->Execute();
}

}  // namespace Kestrune::Internal::Modules::Social
