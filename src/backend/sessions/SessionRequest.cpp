/*
 * Builds the POST requests that create, change, join, leave, play and close sessions, and applies
 * their replies to the local records. The constructors add the form fields; ProcessResponse hands
 * the reply text to a matching response object, whose Parse lets the base read the text and then
 * runs that response's Read. Read takes what it needs from raw_data, updates the user and session
 * records, and raises the success event as its last step, so listeners see the finished state. The
 * readers at the top throw ReplyMemberError on a member they cannot use, and each response gives
 * Conclude the name of its failure event.
 */
#include "backend/sessions/SessionRequest.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/sessions/SessionsEvents.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Sessions {

using Events::Args;
using Raise = Events::Sessions;
using nlohmann::json;

namespace {

// Form fields are texts, so a flag goes out as 1 or 0 rather than true or false.
std::string Bool(bool b) {
    return b ? "1" : "0";
}

/// An integer member when present and not null; any other kind is unreadable.
void IntIfPresent(const json& object, const char* key, std::int32_t& field) {
    // Absent and null are treated alike: the field keeps the value it had, so a partial reply does
    // not reset it.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // The JSON library counts 5.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!it->is_number_integer()) throw ReplyMemberError(key);
    // Going through the unsigned type keeps the low 32 bits instead of refusing a large value:
    // 4294967295 becomes -1 and 2147483648 becomes -2147483648.
    field = static_cast<std::int32_t>(static_cast<std::uint32_t>(it->get<std::int64_t>()));
}

/// A number member held in single precision; a whole number may come without a decimal point ("100" for
/// 100.0). A value beyond single precision is unreadable.
double Decimal(const json& object, const char* key) {
    auto it = object.find(key);
    // The member is required here: absent, null and non-number all throw. Callers that accept a
    // missing value go through DecimalIfPresent.
    if (it == object.end() || !it->is_number()) throw ReplyMemberError(key);
    const double value = it->get<double>();
    // The test is written as a negated <= so that NaN, for which every comparison is false, is
    // refused along with values that are too large.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw ReplyMemberError(key);
    return value;
}

// Absence and null are settled before Decimal is called, so its exception is left for a value of
// the wrong kind or beyond the float range.
void DecimalIfPresent(const json& object, const char* key, float& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    field = static_cast<float>(Decimal(object, key));
}

/// A text holding a 32-bit integer; a text that does not read gives 0.
void TextIntIfPresent(const json& object, const char* key, std::int32_t& field) {
    // A missing or null member leaves the field alone, while a text that cannot be read overwrites
    // it with 0; the two cases are not the same.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw ReplyMemberError(key);
    const auto text = it->get<std::string>();
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12" gives 12 but "12a" gives 0. An empty text, a
    // leading space or plus sign, and a value out of range such as "3000000000" give 0 as well.
    field = ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// A text holding a decimal number in the invariant form; a text that does not read gives 0.
void TextDecimalIfPresent(const json& object, const char* key, float& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw ReplyMemberError(key);
    const auto text = it->get<std::string>();
    double value = 0;
    // from_chars ignores the locale, so the point is the decimal sign on every machine: "2.5"
    // gives 2.5, while "2,5" stops at the comma, leaves text unread and ends as 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    field = ec == std::errc() && end == text.data() + text.size() ? static_cast<float>(value) : 0.0f;
}

/// The texts of the required object "custom" into a round score's extra, replacing values.
void CustomInto(const json& reply, OrderedMap<std::string, std::string>& extra) {
    // Entries are checked and stored one at a time, so those ahead of a non-text value are already
    // in extra when the exception leaves. Keys that the reply does not mention stay as they were.
    const auto& custom = ReplyMembers::Object(reply, "custom");
    for (auto it = custom.begin(); it != custom.end(); ++it) {
        if (!it.value().is_string()) throw ReplyMemberError("custom");
        extra.Set(it.key(), it.value().get<std::string>());
    }
}

/// The reply's "your_profile_scores" become the user's profile scores.
void ProfileScoresInto(const json& reply, const std::shared_ptr<KSUser>& user) {
    // Tested first because at() on a missing key would throw the JSON library's own exception
    // instead of ReplyMemberError. The kind of the value is not checked here.
    if (!reply.contains("your_profile_scores")) throw ReplyMemberError("your_profile_scores");
    // The inner braces form a pair that starts with a text, so the library builds an object with
    // the single member "profile_scores", the name under which update_scores is given the data.
    user->update_scores(json{{"profile_scores", reply.at("your_profile_scores")}});
}

// The state texts of both sides of a match, seen from the acting user: you is the sender, oppn the
// opponent.
struct States {
    std::string you, oppn;
};

// Both texts are read even when the caller ignores the result, so the call also serves as a check
// on the reply.
States ReadStates(const json& reply) {
    const auto& states = ReplyMembers::Object(reply, "states");
    return States{ReplyMembers::Text(states, "you"), ReplyMembers::Text(states, "oppn")};
}

// Turns an empty pointer into a ReplyMemberError naming the part of the reply that has nowhere to
// go, so a user without a score entry ends like an unreadable reply and not in a null dereference.
// The reference is valid only while something else still owns the object.
template <class T>
T& Deref(const std::shared_ptr<T>& p, const char* what) {
    if (!p) throw ReplyMemberError(what);
    return *p;
}

}  // namespace

// --- common -----------------------------------------------------------------------------------------------

SessionRequest::SessionRequest(std::string path, std::shared_ptr<KSUser> actor,
                               std::shared_ptr<KSSession> sess, std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_POST, std::move(path), std::move(tag)),
      user(std::move(actor)),
      session(std::move(sess)) {}

// The placeholders alone decide the argument order. With "session/{0}/{1}/{2}/join", session s1,
// mode m and id u7 the path is session/s1/m/u7/join; with "session/{0}/{1}/new" the mode moves to
// {0} and the id to {1}. The user must be set by the time this runs.
std::string SessionRequest::GetURL() {
    if (req_url.find("{2}") != std::string::npos)
        return FillPath(req_url, {session ? session->sess_id : "", user->mode, user->id});
    return FillPath(req_url, {user->mode, user->id});
}

// Works in two passes so that a collision adds none of the entries: names are first completed and
// compared, and only a full set without duplicates reaches AddField. With the prefix "attrib:",
// the names "color" and "attrib:color" both become "attrib:color", so valid turns false. Fields
// added before the call remain.
void SessionRequest::AddPrefixed(const std::string& prefix, const TextMap& values) {
    std::set<std::string> seen;
    Fields prefixed;
    for (const auto& [name, value] : values) {
        // rfind with position 0 can match only at the very start, which makes it a starts-with
        // test; a prefix further inside the name does not count.
        std::string field = name.rfind(prefix, 0) == 0 ? name : prefix + name;
        if (!seen.insert(field).second) {
            engine::Debug::LogError("SessionRequest: two values go out as " + field + "; nothing sent");
            valid = false;
            return;
        }
        // The set keeps its own copy of the name, so moving field away here does not disturb later
        // comparisons.
        prefixed.emplace_back(std::move(field), value);
    }
    // The loop variables are non-const references so that the texts can be moved out of the
    // temporary list.
    for (auto& [name, value] : prefixed) AddField(std::move(name), std::move(value));
}

// Only the pointer to the event name is stored, so the name must outlive the response; the derived
// classes pass string literals.
SessionResponse::SessionResponse(std::shared_ptr<BaseRequest> req, const char* failure)
    : BaseResponse(std::move(req)), m_failure(failure) {}

// The base parse has to come first, because Read works on raw_data. Read is virtual and is called
// through this, so one Parse serves every derived response.
void SessionResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, m_failure, [this] { Read(); });
}

// --- new session ------------------------------------------------------------------------------------------

class NewSessionResponse : public SessionResponse {
public:
    // The base is initialised before m_request and receives a copy of r, so moving r afterwards is
    // fine. The other responses that keep a typed request rely on the same order.
    explicit NewSessionResponse(std::shared_ptr<NewSessionRequest> r)
        : SessionResponse(r, "OnNewSessionFailed"), m_request(std::move(r)) {}

protected:
    // The new record is completed before it is put among the user's active sessions, so an
    // exception while reading the reply leaves that collection unchanged. It is stored before the
    // event so that listeners can already look it up by id.
    void Read() override {
        const auto& object = ReplyMembers::Object(raw_data, "session");
        const auto id = ReplyMembers::Text(object, "sess_id");
        auto record = std::make_shared<KSSession>(id, m_request->user);
        record->update(object);
        m_request->user->active_sessions.Set(id, record);
        Raise::RaiseEvent("OnNewSessionCreated", Args(m_request->user, id, record, tag()));
    }

private:
    std::shared_ptr<NewSessionRequest> m_request;
};

// No session is passed to the base, since the record comes into being only with the reply; the
// path therefore has just the two user placeholders.
NewSessionRequest::NewSessionRequest(std::shared_ptr<KSUser> owner, TextMap attributes, bool turnBased,
                                     bool autoSwitchTurn, std::optional<std::string> league, std::string tag)
    : SessionRequest("session/{0}/{1}/new", std::move(owner), nullptr, std::move(tag)),
      attrs(std::move(attributes)),
      turn_based(turnBased),
      auto_switch_turn(autoSwitchTurn),
      league_id(std::move(league)) {
    // From here on the members are used, not the parameters, because attributes and league have
    // been moved from.
    AddField("turn_based", Bool(turn_based));
    AddField("has_rounds", "1");
    AddField("auto_switch_turn", Bool(auto_switch_turn));
    // An unset league sends no field at all, whereas a league set to an empty text would still
    // send one.
    if (league_id) AddField("league_id", *league_id);
    AddPrefixed("attrib:", attrs);
}

bool NewSessionRequest::ProcessResponse(const std::string& text) {
    return Respond<NewSessionResponse, NewSessionRequest>(text);
}

// --- attributes -------------------------------------------------------------------------------------------

class UpdateSessionAttribsResponse : public SessionResponse {
public:
    explicit UpdateSessionAttribsResponse(std::shared_ptr<UpdateSessionAttribsRequest> r)
        : SessionResponse(r, "OnSessionAttribsUpdateFailed"), m_request(std::move(r)) {}

protected:
    // The reply's content is not consulted: the values that were sent are copied into the record
    // once the reply has been accepted. Names are stored as the caller gave them, without the
    // prefix that AddPrefixed puts on the outgoing fields.
    void Read() override {
        for (const auto& [name, value] : m_request->attribs) m_request->session->attribs.Set(name, value);
        Raise::RaiseEvent("OnSessionAttribsUpdated", Args(m_request->session, tag()));
    }

private:
    std::shared_ptr<UpdateSessionAttribsRequest> m_request;
};

UpdateSessionAttribsRequest::UpdateSessionAttribsRequest(std::shared_ptr<KSSession> sess,
                                                         std::shared_ptr<KSUser> sender, TextMap changed,
                                                         bool notify, std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/update", std::move(sender), std::move(sess), std::move(tag)),
      attribs(std::move(changed)),
      send_notification(notify) {
    // The field is left out when no notification is wanted; UserActionRequest, by contrast, sends
    // an explicit 0.
    if (send_notification) AddField("send_notification", "1");
    AddPrefixed("attrib:", attribs);
}

bool UpdateSessionAttribsRequest::ProcessResponse(const std::string& text) {
    return Respond<UpdateSessionAttribsResponse, UpdateSessionAttribsRequest>(text);
}

// --- join and leave ---------------------------------------------------------------------------------------

class SessionJoinResponse : public SessionResponse {
public:
    explicit SessionJoinResponse(std::shared_ptr<SessionJoinRequest> r)
        : SessionResponse(r, "OnSessionJoinFailed"), m_request(std::move(r)) {}

protected:
    // The session object is optional in the reply. Without it the record and the user's active
    // sessions stay as they are, and the join is still announced.
    void Read() override {
        auto& record = m_request->session;
        if (ReplyMembers::Has(raw_data, "session")) {
            record->update(raw_data.at("session"));
            // The id is read after the update. A record already listed under that id is kept, so
            // joining again does not swap it for another object.
            if (!m_request->user->active_sessions.Contains(record->sess_id))
                m_request->user->active_sessions.Set(record->sess_id, record);
        }
        Raise::RaiseEvent("OnSessionJoined", Args(tag()));
    }

private:
    std::shared_ptr<SessionJoinRequest> m_request;
};

SessionJoinRequest::SessionJoinRequest(std::shared_ptr<KSUser> who, std::shared_ptr<KSSession> sess,
                                       std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/join", std::move(who), std::move(sess), std::move(tag)) {}

bool SessionJoinRequest::ProcessResponse(const std::string& text) {
    return Respond<SessionJoinResponse, SessionJoinRequest>(text);
}

// Needs nothing from the request except the tag, so it keeps no typed pointer and can move r
// straight into the base.
class SessionLeaveResponse : public SessionResponse {
public:
    explicit SessionLeaveResponse(std::shared_ptr<SessionLeaveRequest> r)
        : SessionResponse(std::move(r), "OnSessionLeaveFailed") {}

protected:
    // Only the event is raised; the user's active sessions are not touched, unlike on closing a
    // session.
    void Read() override { Raise::RaiseEvent("OnSessionLeft", Args(tag())); }
};

SessionLeaveRequest::SessionLeaveRequest(std::shared_ptr<KSUser> who, std::shared_ptr<KSSession> sess,
                                         std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/leave", std::move(who), std::move(sess), std::move(tag)) {}

bool SessionLeaveRequest::ProcessResponse(const std::string& text) {
    return Respond<SessionLeaveResponse, SessionLeaveRequest>(text);
}

// --- turns ------------------------------------------------------------------------------------------------

class UserActionResponse : public SessionResponse {
public:
    explicit UserActionResponse(std::shared_ptr<UserActionRequest> r)
        : SessionResponse(r, "OnUserActionFailed"), m_request(std::move(r)) {}

protected:
    // A reply may leave out the next turn. Then next stays empty, the session's turn is not
    // applied, and listeners receive the empty pointer as the second argument, so they have to
    // test it.
    void Read() override {
        std::shared_ptr<KSUser> next;
        if (ReplyMembers::Has(raw_data, "next_turn")) {
            next = KSUser::Make();
            next->update_attribs(raw_data.at("next_turn"));
            // Called only after the attributes have been filled in, so the session is handed a
            // complete user.
            m_request->session->ApplyTurn(next);
        }
        Raise::RaiseEvent("OnUserActionSubmitted",
                          Args(m_request->action, next, m_request->custom_data, tag()));
    }

private:
    std::shared_ptr<UserActionRequest> m_request;
};

// Score and result are optional and leave no field when unset, while the two flags are always sent
// as 1 or 0.
UserActionRequest::UserActionRequest(std::shared_ptr<KSUser> who, std::shared_ptr<KSSession> sess,
                                     std::string act, TextMap custom, std::optional<double> value,
                                     std::optional<std::string> outcome, bool switchTurn, bool notify,
                                     std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/action", std::move(who), std::move(sess), std::move(tag)),
      action(std::move(act)),
      custom_data(std::move(custom)),
      score(value),
      result(std::move(outcome)),
      switch_turn(switchTurn),
      send_notification(notify) {
    AddField("action", action);
    // The test asks whether a score was given, not whether it is nonzero, so a score of 0 is sent.
    if (score) AddField("score", TextHelpers::ShortestText(*score));
    if (result) AddField("result", *result);
    AddField("switch_turn", Bool(switch_turn));
    AddField("send_notification", Bool(send_notification));
    AddPrefixed("custom:", custom_data);
}

bool UserActionRequest::ProcessResponse(const std::string& text) {
    return Respond<UserActionResponse, UserActionRequest>(text);
}

class SwitchTurnResponse : public SessionResponse {
public:
    explicit SwitchTurnResponse(std::shared_ptr<SwitchTurnRequest> r)
        : SessionResponse(r, "OnSwitchTurnFailed"), m_request(std::move(r)) {}

protected:
    void Read() override {
        // The next user is required here, unlike in the reply to an action, and is read before
        // anything is changed.
        const auto& object = ReplyMembers::Object(raw_data, "next");
        // When the caller named the next user, that same object is updated and passed on. This
        // matters because users are compared by object identity, and another object for the same
        // person would count as someone else.
        auto next = m_request->next ? m_request->next : KSUser::Make();
        next->update_attribs(object);
        m_request->session->ApplyTurn(next);
        Raise::RaiseEvent("OnSwitchTurnSuccess", Args(m_request->session, next, tag()));
    }

private:
    std::shared_ptr<SwitchTurnRequest> m_request;
};

SwitchTurnRequest::SwitchTurnRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSUser> nextUser,
                                     std::shared_ptr<KSSession> sess, std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/switch_turn", std::move(sender), std::move(sess), std::move(tag)),
      next(std::move(nextUser)) {
    // Mode and id go out together or not at all. Without a named user the choice is left to the
    // reply, whose "next" object then fills a user obtained from KSUser::Make.
    if (next) {
        AddField("next:mode", next->mode);
        AddField("next:id", next->id);
    }
}

bool SwitchTurnRequest::ProcessResponse(const std::string& text) {
    return Respond<SwitchTurnResponse, SwitchTurnRequest>(text);
}

// --- challenges -------------------------------------------------------------------------------------------

namespace {
// Shared by a new challenge and the reply to one. The opponent is dereferenced unchecked and must
// be set. The custom fields are left to the constructors, since AddPrefixed is protected and
// cannot be called from this free function.
void AddChallengeFields(SessionRequest& r, const std::shared_ptr<KSUser>& oppn, double score, bool notify) {
    r.AddField("oppn:mode", oppn->mode);
    r.AddField("oppn:id", oppn->id);
    r.AddField("score", TextHelpers::ShortestText(score));
    if (notify) r.AddField("send_notification", "1");
}
}  // namespace

class NewChallengeResponse : public SessionResponse {
public:
    explicit NewChallengeResponse(std::shared_ptr<NewChallengeRequest> r)
        : SessionResponse(r, "OnNewChallengeFailed"), m_request(std::move(r)) {}

protected:
    // Finds or builds the record for the returned session id, then writes the session scores of
    // both sides and the sender's round score. Id, states and profile scores are read before the
    // record is looked up, so a missing id or state stops the work before any record is created.
    void Read() override {
        const auto& sender = m_request->user;
        const auto& oppn = m_request->oppn;
        const auto id = ReplyMembers::Text(raw_data, "sess_id");
        const auto states = ReadStates(raw_data);
        ProfileScoresInto(raw_data, sender);
        std::shared_ptr<KSSession> record;
        // A session already known to the sender keeps its record and members; the states just read
        // are used only when a new record is built.
        if (auto* known = sender->active_sessions.Find(id)) {
            record = *known;
        } else {
            record = std::make_shared<KSSession>(id, sender);
            record->AddMemberWithScores(sender, states.you);
            record->AddMemberWithScores(oppn, states.oppn);
            sender->active_sessions.Set(id, record);
        }
        // In this reply each side is an object of its own with numeric members, and each of those
        // may be missing. The reply to a challenge carries the same names as texts, which is why
        // it uses the Text readers instead.
        const auto& scores = ReplyMembers::Object(raw_data, "sess_scores");
        const std::pair<const char*, std::shared_ptr<KSUser>> sides[] = {{"you", sender}, {"oppn", oppn}};
        for (const auto& [side, who] : sides) {
            const auto& object = ReplyMembers::Object(scores, side);
            // On a known record the members were not added here, so an entry may be lacking; Deref
            // turns that into an exception.
            auto& score = Deref(record->getSessScoreForUser(who), "sess_scores");
            IntIfPresent(object, "xp", score.xp);
            IntIfPresent(object, "hp", score.hp);
            IntIfPresent(object, "rp", score.rp);
            DecimalIfPresent(object, "score", score.score);
        }
        auto& round = Deref(record->getRoundScoreForUser(sender), "round_scores");
        // The round takes the score that was sent, not one from the reply. It is narrowed to
        // single precision, so large whole numbers can round: 16777217 is stored as 16777216.
        round.score = static_cast<float>(m_request->score);
        CustomInto(raw_data, round.extra);
        Raise::RaiseEvent("OnNewChallengeSent", Args(record, sender, tag()));
    }

private:
    std::shared_ptr<NewChallengeRequest> m_request;
};

// The session id is not known yet, so none is passed to the base; the reply supplies it.
NewChallengeRequest::NewChallengeRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSUser> opponent,
                                         double value, TextMap custom, bool notify, std::string tag)
    : SessionRequest("session/challenge/{0}/{1}/new", std::move(sender), nullptr, std::move(tag)),
      oppn(std::move(opponent)),
      score(value),
      custom_attrs(std::move(custom)),
      send_notification(notify) {
    AddChallengeFields(*this, oppn, score, send_notification);
    AddPrefixed("custom:", custom_attrs);
}

bool NewChallengeRequest::ProcessResponse(const std::string& text) {
    return Respond<NewChallengeResponse, NewChallengeRequest>(text);
}

class ReplyChallengeResponse : public SessionResponse {
public:
    explicit ReplyChallengeResponse(std::shared_ptr<ReplyChallengeRequest> r)
        : SessionResponse(r, "OnChallengeReplyFailed"), m_request(std::move(r)) {}

protected:
    // Works on the record the request already holds and creates none. Result stays a text and goes
    // to listeners in that form.
    void Read() override {
        const auto& sender = m_request->user;
        const auto& record = m_request->session;
        ReadStates(raw_data);  // read, not applied
        // This object holds the round scores of both sides, whereas "sess_scores" below holds
        // their totals for the session.
        const auto& score = ReplyMembers::Object(raw_data, "score");
        const auto result = ReplyMembers::Text(raw_data, "result");
        ProfileScoresInto(raw_data, sender);
        const auto& scores = ReplyMembers::Object(raw_data, "sess_scores");
        const std::pair<const char*, std::shared_ptr<KSUser>> sides[] = {{"you", sender},
                                                                         {"oppn", m_request->oppn}};
        for (const auto& [side, who] : sides) {
            const auto& object = ReplyMembers::Object(scores, side);
            auto& entry = Deref(record->getSessScoreForUser(who), "sess_scores");
            // An unreadable text resets the total to 0, but an absent member keeps the old one.
            TextIntIfPresent(object, "xp", entry.xp);
            TextIntIfPresent(object, "hp", entry.hp);
            TextIntIfPresent(object, "rp", entry.rp);
            TextDecimalIfPresent(object, "score", entry.score);
        }
        // Both entries are looked up before either score is written, so a missing entry leaves
        // both round scores unchanged.
        auto& mine = Deref(record->getRoundScoreForUser(sender), "round_scores");
        auto& theirs = Deref(record->getRoundScoreForUser(m_request->oppn), "round_scores");
        mine.score = static_cast<float>(Decimal(score, "you"));
        theirs.score = static_cast<float>(Decimal(score, "oppn"));
        CustomInto(raw_data, mine.extra);
        Raise::RaiseEvent("OnChallengeReplied", Args(record, sender, result, tag()));
    }

private:
    std::shared_ptr<ReplyChallengeRequest> m_request;
};

ReplyChallengeRequest::ReplyChallengeRequest(std::shared_ptr<KSSession> sess, std::shared_ptr<KSUser> sender,
                                             std::shared_ptr<KSUser> opponent, double value, TextMap custom,
                                             bool notify, std::string tag)
    : SessionRequest("session/challenge/{0}/{1}/{2}/reply", std::move(sender), std::move(sess),
                     std::move(tag)),
      oppn(std::move(opponent)),
      score(value),
      custom_attrs(std::move(custom)),
      send_notification(notify) {
    // The member is tested because sender has been moved from. Returning early keeps the request
    // without its fields, and valid being false keeps it from being sent, which matters since
    // GetURL dereferences the user.
    if (!user) {
        engine::Debug::LogError("ReplyChallengeRequest: the session has no own user; nothing sent");
        valid = false;
        return;
    }
    AddChallengeFields(*this, oppn, score, send_notification);
    AddPrefixed("custom:", custom_attrs);
}

bool ReplyChallengeRequest::ProcessResponse(const std::string& text) {
    return Respond<ReplyChallengeResponse, ReplyChallengeRequest>(text);
}

// --- completed session ------------------------------------------------------------------------------------

class NewCompletedSessionResponse : public SessionResponse {
public:
    explicit NewCompletedSessionResponse(std::shared_ptr<NewCompletedSessionRequest> r)
        : SessionResponse(r, "OnNewCompletedSessionFailed"), m_request(std::move(r)) {}

protected:
    // Builds a fresh record for a match that is already over. Result, id, states and league are
    // read before the record is made. The record goes to listeners with the event and is not added
    // to the sender's active sessions.
    void Read() override {
        const auto& sender = m_request->user;
        const auto& oppn = m_request->oppn;
        const auto& score = ReplyMembers::Object(raw_data, "score");
        const auto result = ReplyMembers::Text(raw_data, "result");
        // The reply's text gives the sender's side and the opponent gets the mirror image: "win"
        // makes mine WIN and theirs LOSS. Any other text than "win" or "loss" leaves both at TIE.
        SessionResult mine = SessionResult::TIE, theirs = SessionResult::TIE;
        // The comma joins both assignments into one statement, so both depend on the condition.
        if (result == "win") mine = SessionResult::WIN, theirs = SessionResult::LOSS;
        if (result == "loss") mine = SessionResult::LOSS, theirs = SessionResult::WIN;
        // Absent and null are told apart only so that null can be logged; both end in the same
        // exception. The presence test must come first, because at() needs the key.
        if (!raw_data.contains("sess_id")) throw ReplyMemberError("sess_id");
        if (raw_data.at("sess_id").is_null()) {
            engine::Debug::Log("New completed session: sess id is null in the output?");
            throw ReplyMemberError("sess_id");
        }
        const auto id = ReplyMembers::Text(raw_data, "sess_id");
        const auto states = ReadStates(raw_data);
        auto league = ReplyMembers::OptText(raw_data, "league_id");
        ProfileScoresInto(raw_data, sender);

        auto record = std::make_shared<KSSession>(id, sender);
        // Ref supplies the record's own kind of hold on the sender, which need not be an owning
        // one.
        record->current_initiator = record->Ref(sender);
        if (league) record->league_id = *league;
        record->AddMemberWithScores(sender, states.you);
        record->AddMemberWithScores(oppn, states.oppn);
        // Find gives null for an unknown user and the result is dereferenced unchecked, so the two
        // AddMemberWithScores calls must stay above. The lookup goes by object address, so it has
        // to use the same objects that were added.
        auto& myRound = **record->round_scores.Find(sender.get());
        auto& theirRound = **record->round_scores.Find(oppn.get());
        myRound.result = mine;
        theirRound.result = theirs;
        // Here each side is a plain number and both are required, unlike in the challenge replies,
        // where each side is an object.
        const auto& sessScores = ReplyMembers::Object(raw_data, "sess_scores");
        (*record->session_scores.Find(sender.get()))->score = static_cast<float>(Decimal(sessScores, "you"));
        (*record->session_scores.Find(oppn.get()))->score = static_cast<float>(Decimal(sessScores, "oppn"));
        myRound.score = static_cast<float>(Decimal(score, "you"));
        // The opponent's round score may be absent or null, in which case the entry keeps its
        // value. This fits the request, which sends "null" for an opponent score of 0.
        DecimalIfPresent(score, "oppn", theirRound.score);
        CustomInto(raw_data, myRound.extra);
        // The four time members are optional, and each one that is missing leaves the record's own
        // value in place.
        if (auto v = ReplyMembers::OptText(raw_data, "start_time")) record->start_time = *v;
        if (auto v = ReplyMembers::OptInteger(raw_data, "start_time_timestamp"))
            record->start_time_timestamp = static_cast<std::uint64_t>(*v);
        if (auto v = ReplyMembers::OptText(raw_data, "end_time")) record->end_time = *v;
        if (auto v = ReplyMembers::OptInteger(raw_data, "end_time_timestamp"))
            record->end_time_timestamp = static_cast<std::uint64_t>(*v);
        engine::Debug::Log("New completed session: all good - raising event");
        Raise::RaiseEvent("OnNewCompletedSessionSent",
                          Args(record, sender, mine, m_request->is_reply, tag()));
    }

private:
    std::shared_ptr<NewCompletedSessionRequest> m_request;
};

// The outcome text is sent as given; the results stored in the record come from the reply instead.
NewCompletedSessionRequest::NewCompletedSessionRequest(std::shared_ptr<KSUser> sender,
                                                       std::shared_ptr<KSUser> opponent, double mine,
                                                       double theirs, std::string outcome, std::string league,
                                                       bool reply, TextMap custom, bool notify,
                                                       std::string tag)
    : SessionRequest("session/{0}/{1}/new_completed", std::move(sender), nullptr, std::move(tag)),
      oppn(std::move(opponent)),
      my_score(mine),
      oppn_score(theirs),
      result(std::move(outcome)),
      league_id(std::move(league)),
      is_reply(reply),
      custom_attrs(std::move(custom)),
      send_notification(notify) {
    AddField("oppn:mode", oppn->mode);
    AddField("oppn:id", oppn->id);
    AddField("my_score", TextHelpers::ShortestText(my_score));
    // Exactly 0 goes out as the text null, so a caller cannot report a real 0 for the opponent
    // this way; 0.5 is sent as a number text.
    AddField("oppn_score", oppn_score == 0 ? "null" : TextHelpers::ShortestText(oppn_score));
    AddField("result", result);
    if (send_notification) AddField("send_notification", "1");
    if (is_reply) AddField("reply", "1");
    // The league is a plain text here, so empty stands for no league and sends no field.
    if (!league_id.empty()) AddField("league_id", league_id);
    AddPrefixed("custom:", custom_attrs);
}

bool NewCompletedSessionRequest::ProcessResponse(const std::string& text) {
    return Respond<NewCompletedSessionResponse, NewCompletedSessionRequest>(text);
}

// --- closing ----------------------------------------------------------------------------------------------

class CloseSessionResponse : public SessionResponse {
public:
    explicit CloseSessionResponse(std::shared_ptr<CloseSessionRequest> r)
        : SessionResponse(r, "OnSessionCloseFailed"), m_request(std::move(r)) {}

protected:
    // The session leaves the user's collection only once the reply has been accepted. The request
    // still owns the record, so it survives the removal and can be passed to listeners.
    void Read() override {
        m_request->user->active_sessions.Remove(m_request->session->sess_id);
        Raise::RaiseEvent("OnSessionClosed", Args(m_request->session, tag()));
    }

private:
    std::shared_ptr<CloseSessionRequest> m_request;
};

CloseSessionRequest::CloseSessionRequest(std::shared_ptr<KSUser> who, std::shared_ptr<KSSession> sess,
                                         std::string tag)
    : SessionRequest("session/{0}/{1}/{2}/delete", std::move(who), std::move(sess), std::move(tag)) {}

bool CloseSessionRequest::ProcessResponse(const std::string& text) {
    return Respond<CloseSessionResponse, CloseSessionRequest>(text);
}

class BulkCloseSessionsResponse : public SessionResponse {
public:
    explicit BulkCloseSessionsResponse(std::shared_ptr<BulkCloseSessionsRequest> r)
        : SessionResponse(r, "OnBulkSessionsCloseFailed"), m_request(std::move(r)) {}

protected:
    // Collects the failures first, then works out which sessions were closed, and only then
    // removes them, so an unreadable failure entry means that no session is removed.
    void Read() override {
        OrderedMap<std::string, KSException> failed;
        // A reply without this member means that nothing failed, so every requested id counts as
        // closed.
        if (raw_data.contains("failed_requests")) {
            for (const auto& entry : ReplyMembers::Array(raw_data, "failed_requests")) {
                const auto& error = ReplyMembers::Object(entry, "error");
                failed.Set(
                    ReplyMembers::Text(entry, "sess_id"),
                    KSException(static_cast<std::int32_t>(
                                    static_cast<std::uint32_t>(ReplyMembers::Integer(error, "code"))),
                                ReplyMembers::Text(error, "code_str"), ReplyMembers::Text(error, "message")));
            }
        }
        std::vector<std::string> closed;
        std::set<std::string> seen;
        // Keeps request order and drops repeats: for a, b, a with b failed, closed holds just a.
        // The insert comes first in the condition, so each id is marked as seen whether it failed
        // or not.
        for (const auto& id : m_request->sess_ids)
            if (seen.insert(id).second && !failed.Contains(id)) closed.push_back(id);
        for (const auto& id : closed) m_request->user->active_sessions.Remove(id);
        Raise::RaiseEvent("OnBulkSessionsClosed", Args(closed, failed, tag()));
    }

private:
    std::shared_ptr<BulkCloseSessionsRequest> m_request;
};

BulkCloseSessionsRequest::BulkCloseSessionsRequest(std::vector<std::string> ids, std::shared_ptr<KSUser> who,
                                                   std::string tag)
    : SessionRequest("session/{0}/{1}/bulk_delete", std::move(who), nullptr, std::move(tag)),
      sess_ids(std::move(ids)) {
    // All ids travel in one field as JSON text, for example ["s1","s2"], and an empty list gives
    // []. dump() throws if an id is not valid UTF-8.
    AddField("sessions", json(sess_ids).dump());
}

bool BulkCloseSessionsRequest::ProcessResponse(const std::string& text) {
    return Respond<BulkCloseSessionsResponse, BulkCloseSessionsRequest>(text);
}

}  // namespace Kestrune::Internal::Modules::Sessions
