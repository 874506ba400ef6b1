#include "backend/leaderboards/LeaderboardRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/leaderboards/LeaderboardsEvents.h"

namespace Kestrune {

std::string LBTypeKey(LBType type) {
    switch (type) {
        case LBType::WINS:
            return "wins";
        case LBType::PLAYED:
            return "played";
        case LBType::LEVEL:
            return "level";
        case LBType::WIN_LOSS_RATIO:
            return "win_loss_ratio";
        case LBType::RP:
            return "rp";
        case LBType::XP:
            return "xp";
        case LBType::HP:
            return "hp";
    }
    return "";
}

}  // namespace Kestrune

namespace Kestrune::Internal::Modules::Leaderboards {

using Events::Args;
using Raise = Events::Leaderboards;
using nlohmann::json;

namespace {

void AddPageFields(BaseRequest& r, const BoardQuery& q) {
    if (q.type) r.AddField("type", LBTypeKey(*q.type));
    r.AddField("start", std::to_string(q.start));
    r.AddField("limit", std::to_string(q.limit));
    if (q.lb_id) r.AddField("lb_id", *q.lb_id);
}

const json* Present(const json& object, const std::string& key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

/// A number member; a whole number may come without a decimal point ("100" for 100.0).
std::optional<double> Floating(const json& object, const std::string& key, bool required) {
    const json* v = Present(object, key);
    if (!v) {
        if (required) throw ReplyMemberError(key.c_str());
        return std::nullopt;
    }
    if (!v->is_number()) throw ReplyMemberError(key.c_str());
    return v->get<double>();
}

std::optional<std::int64_t> Integer(const json& object, const std::string& key) {
    const json* v = Present(object, key);
    if (!v) return std::nullopt;
    if (!v->is_number_integer()) throw ReplyMemberError(key.c_str());
    return v->get<std::int64_t>();
}

std::vector<json> ListOf(const json& board, const char* key) {
    const json* v = Present(board, key);
    if (!v) return {};
    if (!v->is_array()) throw ReplyMemberError(key);
    return std::vector<json>(v->begin(), v->end());
}

LBEntry ListEntry(const json& e, const std::string& key, bool nearby) {
    LBEntry entry;
    entry.user = KSUser::Make();
    entry.rank = static_cast<std::uint64_t>(ReplyMembers::Integer(e, "rank"));
    entry.score = *Floating(e, key, true);
    entry.pos_delta = Integer(e, nearby ? "global_delta" : "delta");
    const auto& user = ReplyMembers::Object(e, "user");
    if (!user.empty()) {
        entry.user->update_attribs(user);
        entry.user->ReadIsBot(user);
        if (!nearby && user.contains("profile_scores")) entry.user->update_scores(user);
    }
    return entry;
}

LBEntry FriendEntry(json e, const std::string& key) {
    LBEntry entry;
    entry.user = KSUser::Make();
    entry.rank = static_cast<std::uint64_t>(ReplyMembers::Integer(e, "rank"));
    if (auto score = Floating(e, key, false)) entry.score = *score;
    if (e.contains("profile_scores")) {
        entry.user->update_scores(e);
        e.erase("profile_scores");
    }
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (it.key() == "rank" || it.key() == key) continue;
        const auto& v = it.value();
        entry.user->_attribs.Set(it.key(), v.is_string() ? v.get<std::string>()
                                           : v.is_null() ? ""
                                                         : v.dump());
    }
    return entry;
}

}  // namespace

GlobalLBRequest::GlobalLBRequest(BoardQuery q, std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_GET, "leaderboards", std::move(tag)), query(std::move(q)) {}

void GlobalLBRequest::Execute() {
    AddPageFields(*this, query);
    BaseRequest::Execute();
}

bool GlobalLBRequest::ProcessResponse(const std::string& text) {
    LeaderboardResponse response(shared_from_this(), LeaderboardResponse::Kind::Global, query, nullptr);
    response.Parse(text);
    return true;
}

UserLBRequest::UserLBRequest(std::shared_ptr<KSUser> owner, BoardQuery q, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "leaderboards/user/{0}/{1}", std::move(owner), std::move(tag)),
      query(std::move(q)) {}

void UserLBRequest::Execute() {
    AddPageFields(*this, query);
    BaseRequest::Execute();
}

bool UserLBRequest::ProcessResponse(const std::string& text) {
    LeaderboardResponse response(shared_from_this(), LeaderboardResponse::Kind::User, query, user);
    response.Parse(text);
    return true;
}

UserLBEntryRequest::UserLBEntryRequest(std::shared_ptr<KSUser> who, std::string board, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "leaderboards/user/{0}/{1}/{2}/entry", std::move(who),
                    std::move(tag)),
      lb_id(std::move(board)) {}

bool UserLBEntryRequest::ProcessResponse(const std::string& text) {
    BoardQuery q;
    q.lb_id = lb_id;
    LeaderboardResponse response(shared_from_this(), LeaderboardResponse::Kind::Entry, q, user);
    response.Parse(text);
    return true;
}

UserLBNearbyEntriesRequest::UserLBNearbyEntriesRequest(std::shared_ptr<KSUser> owner, std::string board,
                                                       std::int64_t top, std::int64_t l, std::int64_t higher,
                                                       std::int64_t lower, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "leaderboards/user/{0}/{1}/{2}/nearby", std::move(owner),
                    std::move(tag)),
      lb_id(std::move(board)),
      top_count(top),
      limit(l),
      higher_count(higher),
      lower_count(lower) {}

void UserLBNearbyEntriesRequest::Execute() {
    AddField("limit", std::to_string(limit));
    AddField("top", std::to_string(top_count));
    if (higher_count != -1) AddField("higher", std::to_string(higher_count));
    if (lower_count != -1) AddField("lower", std::to_string(lower_count));
    BaseRequest::Execute();
}

bool UserLBNearbyEntriesRequest::ProcessResponse(const std::string& text) {
    BoardQuery q;
    q.lb_id = lb_id;
    LeaderboardResponse response(shared_from_this(), LeaderboardResponse::Kind::Nearby, q, user);
    response.Parse(text);
    return true;
}

LeaderboardResponse::LeaderboardResponse(std::shared_ptr<BaseRequest> request, Kind kind, BoardQuery query,
                                         std::shared_ptr<KSUser> user)
    : BaseResponse(std::move(request)), m_kind(kind), m_query(std::move(query)), m_user(std::move(user)) {}

void LeaderboardResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    static const char* failures[] = {"OnGlobalLBFailed", "OnUserLBFailed", "OnUserLBEntryFailed",
                                     "OnUserLBNearbyEntriesFailed"};
    Conclude(&Raise::RaiseEvent, failures[static_cast<int>(m_kind)], [this] { Read(); });
}

void LeaderboardResponse::Read() {
    auto own = std::make_shared<LBEntry>();
    own->user = m_user;
    auto readOwn = [&](const json& you, const std::string& scoreKey) {
        if (auto v = Integer(you, "rank_global")) own->rank = static_cast<std::uint64_t>(*v);
        if (m_kind == Kind::User)
            if (auto v = Integer(you, "rank_friends")) own->rank_friends = static_cast<std::uint64_t>(*v);
        if (auto v = Floating(you, scoreKey, false)) own->score = *v;
        own->pos_delta = Integer(you, "global_delta");
    };
    if (m_kind == Kind::Entry) {
        readOwn(ReplyMembers::Object(raw_data, "you"), "score");
        Raise::RaiseEvent("OnUserLBEntryRetrieved", Args(own, m_query.lb_id.value_or(""), tag()));
        return;
    }
    const auto& boards = ReplyMembers::Object(raw_data, "leaderboards");
    const bool fromType = m_kind != Kind::Nearby && m_query.type && !m_query.lb_id;
    std::string key;
    if (fromType) {
        key = LBTypeKey(*m_query.type);
    } else {
        if (boards.empty()) throw ReplyMemberError("leaderboards");
        key = boards.begin().key();
    }
    const auto& board = ReplyMembers::Object(boards, key.c_str());
    auto makeBoard = [&] {
        auto b = std::make_shared<KSLeaderboard>();
        if (fromType)
            b->type = m_query.type;
        else
            b->field = key;
        b->lb_id = m_query.lb_id;
        if (auto total = Integer(board, "total_entries")) b->total_entries = *total;
        return b;
    };
    auto first = makeBoard();
    auto second = makeBoard();
    if (m_kind != Kind::Global)
        if (Present(board, "you")) readOwn(ReplyMembers::Object(board, "you"), key);
    switch (m_kind) {
        case Kind::Global:
            for (const auto& e : ListOf(board, "all")) first->entries.push_back(ListEntry(e, key, false));
            Raise::RaiseEvent("OnGlobalLBRetrieved", Args(first, tag()));
            return;
        case Kind::User:
            for (const auto& e : ListOf(board, "global")) first->entries.push_back(ListEntry(e, key, false));
            for (const auto& e : ListOf(board, "friends")) second->entries.push_back(FriendEntry(e, key));
            Raise::RaiseEvent("OnUserLBRetrieved", Args(own, first, second, tag()));
            return;
        case Kind::Nearby:
            for (const auto& e : ListOf(board, "global")) first->entries.push_back(ListEntry(e, key, true));
            for (const auto& e : ListOf(board, "top")) second->entries.push_back(ListEntry(e, key, true));
            Raise::RaiseEvent("OnUserLBNearbyEntriesRetrieved", Args(own, first, second, tag()));
            return;
        case Kind::Entry:
            return;
    }
}

}  // namespace Kestrune::Internal::Modules::Leaderboards
