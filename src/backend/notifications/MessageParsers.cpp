/*
 * Turns the JSON of incoming notifications into the attributes and the typed record of a
 * KSNotificationMessage. Each parser works on a message the caller supplies, adds attributes
 * through Add, which refuses duplicates, and for most kinds puts a session, history record, league
 * or request into data. Parsers that return bool answer false when the expected envelope is
 * missing, while malformed content throws ReplyMemberError. The message may then be partly filled,
 * since several parsers store results as they go.
 */
#include "backend/notifications/MessageParsers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "backend/ReplyMembers.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/notifications/NotificationRequest.h"
#include "backend/sessions/KSSession.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"

namespace Kestrune::Internal::Modules::Notifications {

using nlohmann::json;

namespace {

/// A text member, required; JSON null reads as no text.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !(it->is_string() || it->is_null())) throw ReplyMemberError(key);
    return it->is_null() ? std::string() : it->get<std::string>();
}

/// A number held in single precision; a whole number may come without a decimal point ("100" for
/// 100.0). A value beyond single precision is unreadable.
double SingleNumber(const json& value, const char* key) {
    if (!value.is_number()) throw ReplyMemberError(key);
    const double v = value.get<double>();
    // Written as a negated comparison so that NaN fails too. A value such as 3.5e38 is turned
    // down, but one that passes is returned as the double that was read, without rounding to
    // float.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw ReplyMemberError(key);
    return v;
}

double Floating(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw ReplyMemberError(key);
    return SingleNumber(*it, key);
}

double Floating(const json& value) {
    return SingleNumber(value, "floating");
}

std::int64_t Integer(const json& value, const char* key) {
    // A number with a decimal point, such as 5.0, is not accepted as an integer.
    if (!value.is_number_integer()) throw ReplyMemberError(key);
    return value.get<std::int64_t>();
}

std::string TextValue(const json& value, const char* key) {
    if (!value.is_string()) throw ReplyMemberError(key);
    return value.get<std::string>();
}

struct YouOppn {
    double you, oppn;
};

YouOppn FloatingPair(const json& value) {
    if (!value.is_object()) throw ReplyMemberError("you/oppn");
    return YouOppn{Floating(value, "you"), Floating(value, "oppn")};
}

// Fractions are dropped towards zero, so 2.9 gives 2 and -2.9 gives -2. Only the attribute loses
// them; the caller still has the original pair.
OrderedMap<std::string, std::int64_t> Truncated(const YouOppn& pair) {
    OrderedMap<std::string, std::int64_t> out;
    out.Set("you", static_cast<std::int64_t>(std::trunc(pair.you)));
    out.Set("oppn", static_cast<std::int64_t>(std::trunc(pair.oppn)));
    return out;
}

OrderedMap<std::string, std::string> TextPair(const json& value) {
    if (!value.is_object()) throw ReplyMemberError("states");
    OrderedMap<std::string, std::string> out;
    out.Set("you", Text(value, "you"));
    out.Set("oppn", Text(value, "oppn"));
    return out;
}

/// Keeps the history record's opponent data in step with the message's attributes, whatever the outcome.
struct CustomMirror {
    KSNotificationMessage& m;
    KSHistoryRecord& record;
    // Done in the destructor so that it also happens when a parser leaves by an exception. The old
    // content is cleared first, so the record mirrors exactly the attributes the message has at
    // that moment.
    ~CustomMirror() {
        record.oppn_custom_data.clear();
        for (const auto& [name, value] : m.custom_attrs)
            record.oppn_custom_data[name] = KSNotificationMessage::ToJson(value);
    }
};

}  // namespace

bool MessageParsers::parse_new_challenge_msg(KSNotificationMessage& m, const json& msg) {
    return ParseChallenge(m, msg, false);
}

bool MessageParsers::parse_reply_challenge_msg(KSNotificationMessage& m, const json& msg) {
    return ParseChallenge(m, msg, true);
}

// Handles a new challenge and the reply to one, which share most members. For a reply the receiver
// is the initiator, "result" is required and applied to both rounds, "time_str" is ignored and the
// timestamp is scaled. For a new challenge the opponent is the initiator and the timestamp and
// time text go into the session.
bool MessageParsers::ParseChallenge(KSNotificationMessage& m, const json& msg, bool reply) {
    if (!msg.is_object() || !msg.contains("custom")) return false;
    const auto& custom = ReplyMembers::Object(msg, "custom");
    // The session starts with an empty id, which stays if the message has no "sessid".
    auto session = std::make_shared<KSSession>("", m.receiver);
    auto oppn = NotificationResponse::parse_oppn(ReplyMembers::Object(custom, "from"));
    // Added before the null test, so a message without a usable opponent still has an "oppn"
    // attribute when the exception leaves.
    m.Add("oppn", oppn);
    if (!oppn) throw ReplyMemberError("from");  // no score entries for a missing opponent
    session->current_initiator = session->Ref(reply ? m.receiver : oppn);
    // Both users need score entries before the lookups below, which dereference what Find returns
    // without a test.
    session->AddScores(m.receiver);
    session->AddScores(oppn);
    // The session is shared with the message from here on, so what the loop changes is visible
    // through data, even if a later member throws.
    m.data = session;
    // Entries are looked up by the address of the user object, so the same receiver and oppn
    // objects must be used throughout.
    auto mine = [&] { return *session->session_scores.Find(m.receiver.get()); };
    auto theirs = [&] { return *session->session_scores.Find(oppn.get()); };
    if (reply) {
        const auto result = TextHelpers::ToLower(Text(custom, "result"));
        auto& myRound = **session->round_scores.Find(m.receiver.get());
        auto& theirRound = **session->round_scores.Find(oppn.get());
        // The result is told from the receiver's side, and the opponent gets the opposite: "win"
        // gives WIN here and LOSS there. Any other text, including the empty one from JSON null,
        // is a tie for both.
        myRound.result = result == "win"    ? SessionResult::WIN
                         : result == "loss" ? SessionResult::LOSS
                                            : SessionResult::TIE;
        theirRound.result = result == "win"    ? SessionResult::LOSS
                            : result == "loss" ? SessionResult::WIN
                                               : SessionResult::TIE;
    }
    // Known names are matched in any letter case and stored under their lower-case form, so
    // "Score" next to "score" fails as a duplicate.
    for (auto it = custom.begin(); it != custom.end(); ++it) {
        const auto name = TextHelpers::ToLower(it.key());
        const auto& value = it.value();
        if (name == "from" || (reply && name == "time_str")) continue;
        if (name == "sess_scores") {
            const auto pair = FloatingPair(value);
            // The attribute holds whole numbers, while the session keeps the fraction: 2.5 is
            // stored as 2 in the message and as 2.5 in the score.
            m.Add("sess_scores", Truncated(pair));
            mine()->score = static_cast<float>(pair.you);
            theirs()->score = static_cast<float>(pair.oppn);
        } else if (name == "score") {
            // A single number here, unlike the pair in a history message; it goes to the
            // opponent's round, for a reply as well.
            const double score = Floating(value);
            m.Add("score", json(score));
            (*session->round_scores.Find(oppn.get()))->score = static_cast<float>(score);
        } else if (name == "timestamp") {
            const auto stamp = static_cast<std::uint64_t>(Integer(value, "timestamp"));
            if (reply) {
                // A reply's stamp is stored times 1000, so 25 becomes 25000, and the session's
                // start stamp is not set.
                m.Add("timestamp", json(stamp * 1000));
            } else {
                m.Add("timestamp", json(stamp));
                session->start_time_timestamp = stamp;
            }
        } else if (name == "time_str") {
            // Kept in the session only; no attribute is added.
            session->start_time = TextValue(value, "time_str");
        } else if (name == "sessid") {
            session->sess_id = TextValue(value, "sessid");
            m.Add("sessid", json(session->sess_id));
        } else if (name == "states") {
            auto states = TextPair(value);
            // The states are copied into the session before the map is moved into the message,
            // after which it must not be read.
            session->users.Set(session->Ref(m.receiver), *states.Find("you"));
            session->users.Set(session->Ref(oppn), *states.Find("oppn"));
            m.Add("states", std::move(states));
        } else if (reply && name == "result") {
            m.Add("result", value);
        } else {
            // Unknown members keep their original spelling. One named "oppn" would collide with
            // the attribute added above and throw.
            m.Add(it.key(), value);
        }
    }
    return true;
}

// Builds a finished-game record along with the attributes. Unlike a challenge, it does not insist
// on an opponent: a null one is stored both as the attribute and in the record.
bool MessageParsers::parse_history_msg(KSNotificationMessage& m, const json& msg) {
    if (!msg.is_object() || !msg.contains("custom")) return false;
    const auto& custom = ReplyMembers::Object(msg, "custom");
    auto record = std::make_shared<KSHistoryRecord>();
    record->owner = m.receiver;
    // Must come before the first Add, so that each later way out, normal or by exception, copies
    // the attributes into the record.
    CustomMirror mirror{m, *record};
    auto oppn = NotificationResponse::parse_oppn(ReplyMembers::Object(custom, "from"));
    m.Add("oppn", oppn);
    record->oppn = oppn;
    record->creator = oppn;
    m.data = record;
    // Read ahead of the loop because it is required; the loop only adds the raw value as an
    // attribute.
    record->result = ReplyMembers::Text(custom, "result");
    for (auto it = custom.begin(); it != custom.end(); ++it) {
        const auto name = TextHelpers::ToLower(it.key());
        const auto& value = it.value();
        if (name == "from") continue;
        if (name == "result") {
            m.Add("result", value);
        } else if (name == "league_id") {
            record->league_id = TextValue(value, "league_id");
            m.Add("league_id", value);
        } else if (name == "sess_scores") {
            // Only an attribute; the record's own scores come from "score".
            m.Add("sess_scores", Truncated(FloatingPair(value)));
        } else if (name == "time_str") {
            auto at = KSHistoryRecord::ParseDate(TextValue(value, "time_str"));
            // Strict, unlike the league dates: a text that ParseDate cannot read fails the
            // message.
            if (!at) throw ReplyMemberError("time_str");
            // The message has a single time, which serves as both start and end; the same goes for
            // the timestamp below.
            record->start_time = record->end_time = *at;
        } else if (name == "sessid") {
            record->sess_id = TextValue(value, "sessid");
            m.Add("sessid", value);
        } else if (name == "timestamp") {
            const auto stamp = static_cast<std::uint64_t>(Integer(value, "timestamp"));
            m.Add("timestamp", json(stamp));
            record->start_time_timestamp = record->end_time_timestamp = stamp;
        } else if (name == "states") {
            m.Add("states", TextPair(value));
        } else if (name == "score") {
            const auto pair = FloatingPair(value);
            // Kept as doubles, with fractions, where "sess_scores" is truncated.
            OrderedMap<std::string, double> scores;
            scores.Set("you", pair.you);
            scores.Set("oppn", pair.oppn);
            m.Add("score", std::move(scores));
            record->my_score = pair.you;
            record->oppn_score = pair.oppn;
        } else {
            m.Add(it.key(), value);
        }
    }
    return true;
}

bool MessageParsers::parse_friend_request(KSNotificationMessage& m, const json& msg) {
    if (!msg.is_object() || !msg.contains("custom")) return false;
    const auto& custom = ReplyMembers::Object(msg, "custom");
    // Without a sender there is no request to build, so the answer is false and the message is
    // left untouched. A missing "req_id" throws instead.
    if (!ReplyMembers::Has(custom, "from")) return false;
    KSFriendRequest request;
    request.req_id = ReplyMembers::Text(custom, "req_id");
    request.sender = KSUser::Make();
    // The sender's members are wrapped in "attribs" before they are handed to update_attribs,
    // whereas ParseGift passes its "from" object as it is.
    request.sender->update_attribs(json{{"attribs", custom.at("from")}});
    // Called only once the attributes are loaded into the sender.
    KSFriendRequest::SetIdentity(*request.sender);
    m.data = request;
    return true;
}

// Accepts the payload either inside an "event" member or bare, the bare form being recognised by
// "by_user" or "sessid". A bare payload with only "by_user" gets past this choice but then fails,
// because "sessid" is required below.
void MessageParsers::parse_sess_closed_msg(KSNotificationMessage& m, const json& event) {
    const json* payload = nullptr;
    if (event.is_object() && event.contains("event"))
        payload = &ReplyMembers::Object(event, "event");
    else if (event.is_object() && (event.contains("by_user") || event.contains("sessid")))
        payload = &event;
    else
        throw ReplyMemberError("event");
    auto session = std::make_shared<KSSession>(Text(*payload, "sessid"));
    session->end_time = Text(*payload, "time_str");
    session->end_time_timestamp = static_cast<std::uint64_t>(ReplyMembers::Integer(*payload, "time"));
    m.data = session;
    // The members just read into the session are added as attributes too, so listeners find them
    // in both places.
    for (auto it = payload->begin(); it != payload->end(); ++it) {
        if (TextHelpers::ToLower(it.key()) != "by_user") {
            m.Add(it.key(), it.value());
            continue;
        }
        auto by = KSUser::Make();
        // The message shares the user object, so attributes set below show up in it as well. If
        // "by_user" turns out not to be an object, the empty user stays in the message.
        m.Add("by_user", by);
        if (!it->is_object()) throw ReplyMemberError("by_user");
        for (auto a = it->begin(); a != it->end(); ++a)
            by->_attribs.Set(a.key(), TextValue(a.value(), "by_user"));
        // Handed to the session only after its attributes are filled in.
        session->SetUser(by);
    }
}

// Yields attributes alone and leaves data as it was. "sessid" only has to be present; its type is
// not checked.
void MessageParsers::parse_sess_membership_changed_msg(KSNotificationMessage& m, const json& custom) {
    if (!custom.is_object() || !custom.contains("sessid")) throw ReplyMemberError("sessid");
    for (auto it = custom.begin(); it != custom.end(); ++it) {
        if (TextHelpers::ToLower(it.key()) == "user")
            m.Add("user", NotificationResponse::parse_oppn(it.value()));
        else
            m.Add(it.key(), it.value());
    }
}

void MessageParsers::parse_timer_msg(KSNotificationMessage& m, const json& event) {
    const auto& payload = ReplyMembers::Object(event, "event");
    // The four members are read before the message is changed, so a missing or mistyped one leaves
    // it as it was.
    const auto timerId = Text(payload, "timer_id");
    const auto status = ReplyMembers::Text(payload, "status");
    const auto at = ReplyMembers::Integer(payload, "at_time");
    const auto timerType = Text(payload, "timer_type");
    const auto lowered = TextHelpers::ToLower(status);
    // A status other than these two keeps the type the caller had set.
    if (lowered == "cancelled") m.type = KSMsgType::MSG_TYPE_TIMER_CANCELLED;
    if (lowered == "completed") m.type = KSMsgType::MSG_TYPE_TIMER_COMPLETED;
    m.Add("timer_id", json(timerId));
    // The status keeps its original spelling; the lower-case copy only chose the type. "at_time"
    // is stored under the name "timestamp".
    m.Add("status", json(status));
    m.Add("timestamp", json(at));
    m.Add("timer_type", json(timerType));
}

void MessageParsers::parse_achievement_msg(KSNotificationMessage& m, const json& event) {
    const auto& payload = ReplyMembers::Object(event, "event");
    m.type = KSMsgType::MSG_TYPE_ACHIEVEMENT_COMPLETED;
    // Only the presence of the timestamp is checked; its value is not stored. The type has already
    // been set when this throws.
    if (!payload.contains("timestamp")) throw ReplyMemberError("timestamp");
    OrderedMap<std::string, std::vector<Achievements::Goal>> goals;
    for (const auto& goal : ReplyMembers::Array(payload, "goals")) {
        const auto id = Text(goal, "achievement_id");
        // Goals are grouped by achievement: goals for a1, a2 and a1 give two under a1 and one
        // under a2. The entry is created first, so the Find below cannot return null.
        if (!goals.Contains(id)) goals.Set(id, {});
        goals.Find(id)->push_back(Achievements::Goal::Create(goal));
    }
    m.Add("goals", std::move(goals));
}

void MessageParsers::parse_league_events(KSNotificationMessage& m, const json& event) {
    const auto kind = ReplyMembers::Text(event, "type");
    // The kind is compared exactly, unlike a timer's status, and an unknown one leaves the type as
    // it was.
    if (kind == "league_completed") m.type = KSMsgType::MSG_TYPE_LEAGUE_COMPLETED;
    if (kind == "upcoming_league") m.type = KSMsgType::MSG_TYPE_LEAGUE_UPCOMING;
    if (kind == "league_started") m.type = KSMsgType::MSG_TYPE_LEAGUE_STARTED;
    const auto& payload = ReplyMembers::Object(event, "event");
    if (ReplyMembers::Has(payload, "league")) {
        KSLeague league;
        // The league is read before any attribute is added, so a malformed one leaves the message
        // without a record and without attributes.
        league.Update(payload.at("league"));
        m.data = league;
    }
    // The "league" member itself is added too, as raw JSON beside the typed record.
    for (auto it = payload.begin(); it != payload.end(); ++it) m.Add(it.key(), it.value());
}

void MessageParsers::parse_gift_request(KSNotificationMessage& m, const json& event) {
    ParseGift(m, event, false);
}

void MessageParsers::parse_gift_response(KSNotificationMessage& m, const json& event) {
    ParseGift(m, event, true);
}

// Builds a gift request or the reply to one; the two differ in direction and expiry. No attributes
// are added, so the result is found in data alone.
void MessageParsers::ParseGift(KSNotificationMessage& m, const json& event, bool reply) {
    const auto& payload = ReplyMembers::Object(event, "event");
    const auto& from = ReplyMembers::Object(payload, "from");
    auto sender = KSUser::Make(Text(from, "mode"), Text(from, "id"));
    sender->update_attribs(from);
    auto request = std::make_shared<KSGiftRequest>();
    request->request_id = Text(payload, "req_id");
    request->sender = sender;
    request->dir = reply ? KSGiftRequestDirection::GIFT_REPLY : KSGiftRequestDirection::GIFT_REQUEST;
    if (ReplyMembers::Has(payload, "extra")) request->items = KSGiftRequest::ReadItems(payload.at("extra"));
    // A reply has no expiry and is marked with -1. A request without "expiry_time" keeps the
    // initial value of KSGiftRequest.
    if (reply)
        request->expiry_timestamp = -1;
    else if (ReplyMembers::Has(payload, "expiry_time"))
        request->expiry_timestamp =
            ReplyMembers::Integer(ReplyMembers::Object(payload, "expiry_time"), "timestamp");
    // Stored last, so a failure above leaves the message's data unchanged.
    m.data = request;
}

}  // namespace Kestrune::Internal::Modules::Notifications
