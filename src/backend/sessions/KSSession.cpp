#include "backend/sessions/KSSession.h"

#include <cmath>
#include <limits>

#include "backend/ReplyMembers.h"
#include "backend/sessions/SessionRequest.h"
#include "backend/users/KSUser.h"

namespace Kestrune {

using namespace Internal::Modules::Sessions;

namespace {

/// Sends a request unless it refused its fields.
template <class R>
bool Send(std::shared_ptr<R> request) {
    if (!request->valid) return false;
    request->Execute();
    return true;
}

/// A member that must be present; null is allowed.
const nlohmann::json& Required(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) throw ReplyMemberError(key);
    return *it;
}

std::string TextOrNull(const nlohmann::json& data, const char* key) {
    const auto& v = Required(data, key);
    if (v.is_null()) return {};
    if (!v.is_string()) throw ReplyMemberError(key);
    return v.get<std::string>();
}

std::uint64_t TimestampOrNull(const nlohmann::json& data, const char* key) {
    const auto& v = Required(data, key);
    if (v.is_null()) return 0;
    if (!v.is_number_integer()) throw ReplyMemberError(key);
    return v.get<std::uint64_t>();
}

/// An object whose members are all texts, as a map.
KSSession::TextMap Texts(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) throw ReplyMemberError(key);
    KSSession::TextMap out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().is_string()) throw ReplyMemberError(key);
        out.Set(it.key(), it.value().get<std::string>());
    }
    return out;
}

/// An integer member of a score object; a missing one, or one of another kind, leaves 0.
std::int32_t LenientInt(const nlohmann::json& score, const char* key) {
    auto v = ReplyMembers::OptInteger(score, key);
    return v ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*v)) : 0;
}

/// A number member of a score object (a whole number may lack its decimal point); missing, null, another
/// kind or a value beyond single precision leaves 0.
float LenientDecimal(const nlohmann::json& score, const char* key) {
    auto it = score.find(key);
    if (it == score.end() || !it->is_number()) return 0.0f;
    const double v = it->get<double>();
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f;
}

const nlohmann::json& ListOrNull(const nlohmann::json& data, const char* key) {
    const auto& v = Required(data, key);
    if (!v.is_null() && !v.is_array()) throw ReplyMemberError(key);
    return v;
}

}  // namespace

KSSession::KSSession(std::string sessid, std::shared_ptr<KSUser> user)
    : sess_id(std::move(sessid)), m_user(user) {}

KSUserRef KSSession::Ref(const std::shared_ptr<KSUser>& member) const {
    auto own = user();
    return KSUserRef(member, own && own == member);
}

std::shared_ptr<KSUser> KSSession::OwnOr(const std::shared_ptr<KSUser>& member) const {
    auto own = user();
    return own && own->Equals(member) ? own : member;
}

void KSSession::AddMemberWithScores(const std::shared_ptr<KSUser>& member, const std::string& state) {
    users.Set(Ref(member), state);
    AddScores(member);
}

void KSSession::AddScores(const std::shared_ptr<KSUser>& member) {
    auto sessionScore = std::make_shared<SessionScore>();
    sessionScore->user = Ref(member);
    session_scores.Set(Ref(member), sessionScore);
    auto roundScore = std::make_shared<RoundScore>();
    roundScore->user = Ref(member);
    round_scores.Set(Ref(member), roundScore);
}

void KSSession::SetState(const std::shared_ptr<KSUser>& member, const std::string& state) {
    if (auto* s = users.Find(member.get())) *s = state;
}

void KSSession::ApplyTurn(const std::shared_ptr<KSUser>& next) {
    std::vector<KSUserRef> members;
    for (const auto& [ref, state] : users) members.push_back(ref);
    for (const auto& ref : members) {
        auto* state = users.Find(ref.key());
        if (*state == "play") *state = "waiting";
        if (auto member = ref.get(); member && member->Equals(next)) *state = "play";
    }
}

void KSSession::update(const nlohmann::json& data) {
    if (!data.is_object()) throw ReplyMemberError("session");
    for (const char* key : {"has_rounds", "is_turn_based"}) {
        auto it = data.find(key);
        if (it == data.end()) continue;
        if (!it->is_boolean()) throw ReplyMemberError(key);
        (std::string(key) == "has_rounds" ? has_rounds : is_turn_based) = it->get<bool>();
    }
    if (auto it = data.find("league_id"); it != data.end() && !it->is_null()) {
        if (!it->is_string()) throw ReplyMemberError("league_id");
        if (!it->get<std::string>().empty()) league_id = it->get<std::string>();
    }
    update_times(data);
    update_attribs(data);
    update_users(data);
    if (!users.empty()) update_scores(data);
}

void KSSession::update_times(const nlohmann::json& data) {
    start_time = TextOrNull(data, "start_time");
    start_time_timestamp = TimestampOrNull(data, "start_time_timestamp");
    end_time = TextOrNull(data, "end_time");
    end_time_timestamp = TimestampOrNull(data, "end_time_timestamp");
}

void KSSession::update_attribs(const nlohmann::json& data) {
    const auto& object = Required(data, "attribs");
    if (object.is_null()) return;
    for (const auto& [name, value] : Texts(object, "attribs")) attribs.Set(name, value);
}

void KSSession::update_users(const nlohmann::json& data) {
    const auto& list = ListOrNull(data, "users");
    if (list.is_null()) return;
    for (const auto& entry : list) {
        auto member = KSUser::Make();
        member->update_attribs(entry);
        member->update_scores(entry);
        std::string state = TextOrNull(entry, "state");
        if (Required(entry, "state").is_null()) state = "unknown";
        users.Set(Ref(OwnOr(member)), state);
    }
}

void KSSession::update_scores(const nlohmann::json& data) {
    update_sess_scores(data);
    update_round_scores(data);
}

void KSSession::update_sess_scores(const nlohmann::json& data) {
    const auto& list = ListOrNull(data, "session_scores");
    if (list.is_null()) return;
    session_scores.Clear();
    for (const auto& entry : list) {
        auto score = std::make_shared<SessionScore>();
        score->hp = LenientInt(entry, "hp");
        score->xp = LenientInt(entry, "xp");
        score->rp = LenientInt(entry, "rp");
        score->score = LenientDecimal(entry, "score");
        auto member = find_user_with_attribs(Texts(ReplyMembers::Object(entry, "user"), "user"));
        if (!member) throw ReplyMemberError("session_scores.user");
        score->user = Ref(OwnOr(member));
        session_scores.Set(score->user, score);
    }
}

void KSSession::update_round_scores(const nlohmann::json& data) {
    const auto& list = ListOrNull(data, "round_scores");
    if (list.is_null()) return;
    round_scores.Clear();
    for (const auto& entry : list) {
        auto score = std::make_shared<RoundScore>();
        score->hp = LenientInt(entry, "hp");
        score->xp = LenientInt(entry, "xp");
        score->rp = LenientInt(entry, "rp");
        score->score = LenientDecimal(entry, "score");
        if (auto result = ReplyMembers::OptText(entry, "result"); result && !result->empty()) {
            auto parsed = SessionResultFromName(*result);
            if (!parsed) throw ReplyMemberError("round_scores.result");
            score->result = *parsed;
        }
        const auto& who = ReplyMembers::Object(entry, "user");
        auto member = find_user_with_attribs(Texts(ReplyMembers::Object(who, "attribs"), "attribs"));
        if (!member) throw ReplyMemberError("round_scores.user");
        if (auto creator = who.find("creator"); creator != who.end() && creator->is_boolean()) {
            score->creator = creator->get<bool>();
            if (score->creator) current_initiator = Ref(OwnOr(member));
        }
        score->user = Ref(OwnOr(member));
        round_scores.Set(score->user, score);
    }
}

std::shared_ptr<KSUser> KSSession::find_user_with_attribs(const TextMap& attrs) const {
    for (const auto& [ref, state] : users) {
        auto member = ref.get();
        if (!member) continue;
        bool matches = true;
        for (const auto& name : KSUser::ID_ATTRS) {
            const auto* mine = attrs.Find(name);
            const auto* theirs = member->_attribs.Find(name);
            if (mine && theirs && *mine != *theirs) matches = false;
        }
        if (matches) return member;
    }
    return nullptr;
}

std::shared_ptr<KSUser> KSSession::find_user_with_id(const std::shared_ptr<KSUser>& who) const {
    if (!who) return nullptr;
    const std::string name = KSUser::getModeForService(who->mode);
    for (const auto& [ref, state] : users) {
        auto member = ref.get();
        if (!member) continue;
        const auto* value = member->_attribs.Find(name);
        if (value && *value == who->id) return member;
    }
    return nullptr;
}

std::optional<std::string> KSSession::getStateForUser(const std::shared_ptr<KSUser>& who) const {
    auto member = find_user_with_id(who);
    const auto* state = member ? users.Find(member.get()) : nullptr;
    return state ? std::optional<std::string>(*state) : std::nullopt;
}

std::shared_ptr<SessionScore> KSSession::getSessScoreForUser(const std::shared_ptr<KSUser>& who) const {
    auto member = find_user_with_id(who);
    const auto* score = member ? session_scores.Find(member.get()) : nullptr;
    return score ? *score : nullptr;
}

std::shared_ptr<RoundScore> KSSession::getRoundScoreForUser(const std::shared_ptr<KSUser>& who) const {
    auto member = find_user_with_id(who);
    const auto* score = member ? round_scores.Find(member.get()) : nullptr;
    return score ? *score : nullptr;
}

void KSSession::Create(const std::shared_ptr<KSUser>& owner, const TextMap& sess_attrs, bool turn_based,
                       bool auto_switch_turn, const std::optional<std::string>& league_id,
                       const std::string& TAG) {
    Send(
        std::make_shared<NewSessionRequest>(owner, sess_attrs, turn_based, auto_switch_turn, league_id, TAG));
}

bool KSSession::UpdateAttribs(const std::shared_ptr<KSUser>& sender, const TextMap& changed,
                              bool send_notification, const std::string& TAG) {
    return Send(std::make_shared<UpdateSessionAttribsRequest>(shared_from_this(), sender, changed,
                                                              send_notification, TAG));
}

void KSSession::JoinSession(const std::shared_ptr<KSUser>& who, const std::string& TAG) {
    Send(std::make_shared<SessionJoinRequest>(who, shared_from_this(), TAG));
}

void KSSession::LeaveSession(const std::shared_ptr<KSUser>& who, const std::string& TAG) {
    Send(std::make_shared<SessionLeaveRequest>(who, shared_from_this(), TAG));
}

bool KSSession::PostAction(const std::shared_ptr<KSUser>& who, const std::string& action,
                           const TextMap& custom_data, std::optional<double> score,
                           const std::optional<std::string>& result, bool switch_turn, bool send_notification,
                           const std::string& TAG) {
    return Send(std::make_shared<UserActionRequest>(who, shared_from_this(), action, custom_data, score,
                                                    result, switch_turn, send_notification, TAG));
}

void KSSession::SwitchTurn(const std::shared_ptr<KSUser>& who, const std::shared_ptr<KSUser>& next,
                           const std::string& TAG) {
    Send(std::make_shared<SwitchTurnRequest>(who, next, shared_from_this(), TAG));
}

void KSSession::Close(const std::shared_ptr<KSUser>& who, const std::string& TAG) {
    Send(std::make_shared<CloseSessionRequest>(who, shared_from_this(), TAG));
}

void KSSession::BulkClose(const std::shared_ptr<KSUser>& who, const std::vector<std::string>& sess_ids,
                          const std::string& TAG) {
    Send(std::make_shared<BulkCloseSessionsRequest>(sess_ids, who, TAG));
}

bool KSSession::NewChallenge(const std::shared_ptr<KSUser>& sender, const std::shared_ptr<KSUser>& oppn,
                             float score, const TextMap& custom_attribs, bool generate_notification,
                             const std::string& TAG) {
    return Send(std::make_shared<NewChallengeRequest>(sender, oppn, static_cast<double>(score),
                                                      custom_attribs, generate_notification, TAG));
}

bool KSSession::ReplyChallenge(const std::shared_ptr<KSUser>& oppn, float score,
                               const TextMap& custom_attribs, bool generate_notification,
                               const std::string& TAG) {
    return Send(std::make_shared<ReplyChallengeRequest>(shared_from_this(), user(), oppn,
                                                        static_cast<double>(score), custom_attribs,
                                                        generate_notification, TAG));
}

bool KSSession::NewCompletedSession(const std::shared_ptr<KSUser>& sender,
                                    const std::shared_ptr<KSUser>& oppn, double my_score, double oppn_score,
                                    SessionResult result, const std::string& league_id, bool is_reply,
                                    const TextMap& custom_attribs, bool generate_notification,
                                    const std::string& TAG) {
    return Send(std::make_shared<NewCompletedSessionRequest>(sender, oppn, my_score, oppn_score,
                                                             SessionResultName(result), league_id, is_reply,
                                                             custom_attribs, generate_notification, TAG));
}

}  // namespace Kestrune
