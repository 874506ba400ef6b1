/*
 * Runs the two opponent searches of the lobby, from the query fields to the events. Manager builds
 * a request, whose constructor fills in the query, and executes it. The reply goes to a response
 * object that reads users and friends through the shared BaseLobbyResponse readers and raises one
 * event with the finished lists. The readers throw ReplyMemberError on a malformed entry, which
 * ends the reading step before the success event is raised.
 */
#include "backend/lobby/LobbyRequest.h"

#include <algorithm>
#include <cctype>

#include "backend/ReplyMembers.h"
#include "backend/lobby/LobbyEvents.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Lobby {

using Events::Args;
using Raise = Events::Lobby;
using nlohmann::json;

namespace {
std::string AttributeText(const json& value, const std::string& name) {
    // Numbers, booleans and JSON null are turned down, not converted to text.
    if (!value.is_string()) throw ReplyMemberError(name.c_str());
    return value.get<std::string>();
}
}  // namespace

OppnSearchRequest::OppnSearchRequest(std::shared_ptr<KSUser> who, LobbyFilter f, float d, std::int32_t s,
                                     std::int32_t l, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "lobby/{0}/{1}", std::move(who), std::move(tag)),
      filter(f),
      delta(d),
      start(s),
      limit(l) {
    // The query is fixed at construction: changing the public members afterwards alters what the
    // response object copies, but not the fields added here.
    AddField("compare", LobbyFilterName(filter));
    AddField("delta", TextHelpers::ShortestText(delta));
    AddField("start", std::to_string(start));
    AddField("limit", std::to_string(limit));
}

bool OppnSearchRequest::ProcessResponse(const std::string& text) {
    return Respond<OppnSearchResponse, OppnSearchRequest>(text);
}

RandomOppnSearchRequest::RandomOppnSearchRequest(std::shared_ptr<KSUser> who, LobbyFilter f, float d, float e,
                                                 std::int32_t l, bool exclude, bool online, TextMap custom,
                                                 std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "lobby/{0}/{1}/random", std::move(who), std::move(tag)),
      filter(f),
      delta(d),
      epsilon(e),
      limit(l),
      exclude_friends(exclude),
      online_only(online),
      custom_queries(std::move(custom)) {
    AddField("compare", LobbyFilterName(filter));
    AddField("delta", TextHelpers::ShortestText(delta));
    AddField("epsilon", TextHelpers::ShortestText(epsilon));
    AddField("limit", std::to_string(limit));
    AddField("exclude_friends", exclude_friends ? "1" : "0");
    // This field is left out when false, whereas exclude_friends is sent either way as "1" or "0".
    if (online_only) AddField("online_only", "1");
    // Custom queries may not use these names, even when the field itself is not sent, as with
    // online_only. The comparison is exact, so "Delta" does not clash with "delta".
    static const char* fixed[] = {"secret_key", "compare",         "delta",      "epsilon",
                                  "limit",      "exclude_friends", "online_only"};
    for (const auto& [name, value] : custom_queries) {
        if (std::find(std::begin(fixed), std::end(fixed), name) != std::end(fixed)) {
            engine::Debug::LogError("RandomOppnSearchRequest: the custom query " + name +
                                    " is a fixed field; nothing sent");
            // Custom queries before the clashing one have already been added, so the request is
            // half built. The flag is the only sign of that, and whoever creates the request must
            // test it before Execute.
            valid = false;
            return;
        }
        AddField(name, value);
    }
}

bool RandomOppnSearchRequest::ProcessResponse(const std::string& text) {
    return Respond<RandomOppnSearchResponse, RandomOppnSearchRequest>(text);
}

// The request is copied into the base class and not moved, because its user is read right after;
// it must not be null.
BaseLobbyResponse::BaseLobbyResponse(std::shared_ptr<KSUserRequest> request, LobbyFilter f)
    : BaseResponse(request), user(request->user), filter(f) {}

std::shared_ptr<KSUser> BaseLobbyResponse::ReadUser(const json& entry) {
    if (!entry.is_object()) throw ReplyMemberError("data");
    auto text = [&](const char* key) -> std::string {
        auto it = entry.find(key);
        // A missing "mode" or "id" gives an empty text, while one that is present but not a text
        // throws.
        if (it == entry.end()) return {};
        return AttributeText(*it, key);
    };
    auto found = KSUser::Make(text("mode"), text("id"));
    // The scores are taken from the whole entry here, which is why the loop below passes over
    // "profile_scores".
    found->update_scores(entry);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const auto lower = TextHelpers::ToLower(it.key());
        if (lower == "mode" || lower == "id" || lower == "profile_scores") continue;
        if (lower == "is_bot") {
            if (!it->is_string() && !it->is_boolean()) throw ReplyMemberError("is_bot");
            // ReadIsBot takes an object with an "is_bot" member, so the value is wrapped again
            // under that exact spelling, whatever case the reply used.
            found->ReadIsBot(json{{"is_bot", it.value()}});
            continue;
        }
        // The lower-case name serves only for the comparisons; the attribute keeps the spelling of
        // the reply.
        found->_attribs.Set(it.key(), AttributeText(it.value(), it.key()));
    }
    return found;
}

KSFriend BaseLobbyResponse::ReadFriend(const json& entry) const {
    if (!entry.is_object()) throw ReplyMemberError("friends");
    KSFriend f;
    // The server may leave out the mode, in which case the friend is taken to share the searching
    // user's.
    f.mode = entry.contains("mode") ? AttributeText(entry.at("mode"), "mode") : user->mode;
    f.id = ReplyMembers::Text(entry, "id");
    // Only "unregistered", in any letter case, gives UNREGISTERED; any other text counts as
    // registered.
    f.status = TextHelpers::ToLower(ReplyMembers::Text(entry, "status")) == "unregistered"
                   ? KSFriendStatus::UNREGISTERED
                   : KSFriendStatus::REGISTERED;
    const auto& data = ReplyMembers::Object(ReplyMembers::Object(entry, "picture"), "data");
    // The "url" member has to be there, but a value that is not a text, such as null, is stored as
    // a picture_url without a value.
    if (!data.contains("url")) throw ReplyMemberError("url");
    const auto& url = data.at("url");
    f.attrs.Set("picture_url",
                url.is_string() ? std::optional<std::string>(url.get<std::string>()) : std::nullopt);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const auto& name = it.key();
        // These names are matched exactly, unlike in ReadUser: a member "Status" would be kept as
        // an attribute.
        if (name == "id" || name == "mode" || name == "status" || name == "picture") continue;
        f.attrs.Set(name, AttributeText(it.value(), name));
    }
    return f;
}

OppnSearchResponse::OppnSearchResponse(std::shared_ptr<OppnSearchRequest> request)
    : BaseLobbyResponse(request, request->filter),
      delta(request->delta),
      start(request->start),
      limit(request->limit) {}

void OppnSearchResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnOppnSearchFailed", [&] {
        Raise::Users users;
        for (const auto& entry : ReplyMembers::Array(ReplyMembers::Object(raw_data, "all"), "data"))
            users.push_back(ReadUser(entry));
        // The friends list is required even when it is empty, and one bad friend entry also
        // discards the users read above.
        std::vector<KSFriend> friends;
        for (const auto& entry : ReplyMembers::Array(ReplyMembers::Object(raw_data, "friends"), "data"))
            friends.push_back(ReadFriend(entry));
        Raise::RaiseEvent("OnOppnsFound", Args(users, friends, tag()));
    });
}

RandomOppnSearchResponse::RandomOppnSearchResponse(std::shared_ptr<RandomOppnSearchRequest> request)
    : BaseLobbyResponse(request, request->filter),
      delta(request->delta),
      epsilon(request->epsilon),
      limit(request->limit),
      exclude_friends(request->exclude_friends),
      online_only(request->online_only) {}

void RandomOppnSearchResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnRandomOppnSearchFailed", [&] {
        Raise::Users users;
        for (const auto& entry : ReplyMembers::Array(ReplyMembers::Object(raw_data, "random"), "data"))
            users.push_back(ReadUser(entry));
        Raise::RaiseEvent("OnRandomOppnsFound", Args(users, tag()));
    });
}

void Manager::FindOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter, float delta,
                            std::int32_t start, std::int32_t limit, const std::string& TAG) {
    std::make_shared<OppnSearchRequest>(user, filter, delta, start, limit, TAG)->Execute();
}

bool Manager::FindRandomOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter, float delta,
                                  float epsilon, std::int32_t limit, bool exclude_friends, bool online_only,
                                  const TextMap& custom_queries, const std::string& TAG) {
    auto request = std::make_shared<RandomOppnSearchRequest>(
        user, filter, delta, epsilon, limit, exclude_friends, online_only, custom_queries, TAG);
    // The constructor cannot return a result, so a clash of names shows up here, before anything
    // is sent.
    if (!request->valid) return false;
    request->Execute();
    return true;
}

}  // namespace Kestrune::Internal::Modules::Lobby
