/*
 * Applies polled session messages to the logged-in user's active sessions. Registration subscribes
 * ProcessSessNotifications to the notification event, and each message then goes by its type to a
 * handler that changes the session in place. Closing and user-action messages touch only a session
 * that is already active, while a new challenge can also add one. Handlers report unreadable
 * content by throwing, and the batch loop catches that for each message.
 */
#include "backend/sessions/SessionsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "backend/KSManager.h"
#include "backend/ReplyMembers.h"
#include "backend/notifications/NotificationsEvents.h"
#include "backend/sessions/KSSession.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Sessions {

using nlohmann::json;

namespace {

constexpr int kListenerKey = 1;
// Only its address is used; Subscribe and Unsubscribe must get the same address and key to mean
// the same subscription.
int s_owner;  // identifies the listener's subscription

/// The message's session among the logged-in user's active sessions, or empty.
std::shared_ptr<KSSession> ActiveSession(const KSNotificationMessage& m) {
    const json* id = m.Json("sessid");
    if (!id || !id->is_string() || id->get<std::string>().empty() || !KSManager::User) return nullptr;
    // Find gives a pointer to the stored shared pointer; returning a copy of that keeps the
    // session alive even if its map entry is removed meanwhile.
    auto* found = KSManager::User->active_sessions.Find(id->get<std::string>());
    return found ? *found : nullptr;
}

// A missing attribute and one held under another type both throw, with the attribute's name. The
// type must match the stored alternative exactly, as nothing is converted. The result refers into
// the message, so it must not outlive it.
template <class T>
const T& Attribute(const KSNotificationMessage& m, const char* name) {
    const auto* value = m.custom_attrs.Find(name);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    if (!typed) throw ReplyMemberError(name);
    return *typed;
}

}  // namespace

void Manager::RegisterNotificationHandlers() {
    UnregisterNotificationHandlers();  // a manager made again does not listen twice
    Events::Notifications::OnNotificationMsgsReceived.Subscribe(&s_owner, kListenerKey,
                                                                &ProcessSessNotifications);
}

void Manager::UnregisterNotificationHandlers() {
    Events::Notifications::OnNotificationMsgsReceived.Unsubscribe(&s_owner, kListenerKey);
}

void Manager::ProcessSessNotifications(const Messages& msgs, const std::string&) {
    for (const auto& m : msgs) {
        // The try stands inside the loop so that one failing message does not end the batch.
        // Changes a handler made before it threw stay in place.
        try {
            switch (m->type) {
                case KSMsgType::MSG_TYPE_SESSION_CLOSED:
                    process_sess_closed_msg(*m);
                    break;
                case KSMsgType::MSG_TYPE_USER_ACTION:
                    process_user_action_msg(*m);
                    break;
                case KSMsgType::MSG_TYPE_NEW_CHALLENGE:
                    process_new_challenge_msg(*m);
                    break;
                default:
                    break;
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Sessions: a session message was skipped: ") + e.what() +
                                    " " + m->raw_msg.dump());
        }
    }
}

void Manager::process_sess_closed_msg(KSNotificationMessage& m) {
    auto record = ActiveSession(m);
    if (!record) return;
    // A message that carries "states" leaves the user's state alone here; without it the state
    // becomes "game_over".
    if (!m.custom_attrs.Contains("states")) record->SetState(KSManager::User, "game_over");
    // Both end times are optional: a missing value or one of another type keeps what the session
    // had.
    if (const json* time = m.Json("time"); time && time->is_number_integer())
        record->end_time_timestamp = time->get<std::uint64_t>();
    if (const json* text = m.Json("time_str"); text && text->is_string())
        record->end_time = text->get<std::string>();
}

void Manager::process_user_action_msg(KSNotificationMessage& m) {
    if (const json* action = m.Json("action"); action && !action->is_null()) {
        const auto actionText = ReplyMembers::Text(*action, "action");
        // Everything that can fail to read is read before the first Set, so a malformed action
        // leaves the message's attributes unchanged. The custom data lies at
        // action.params.extra.custom.
        std::optional<json> custom;
        if (ReplyMembers::Has(*action, "params"))
            custom = ReplyMembers::Object(ReplyMembers::Object(action->at("params"), "extra"), "custom");
        m.custom_attrs.Set("action_str", json(actionText));
        if (custom) m.custom_attrs.Set("action_custom_data", *custom);
    }
    // Looked up only now, so the action attributes are set on the message even when its session is
    // not active.
    auto record = ActiveSession(m);
    const json* nextTurn = m.Json("next_turn");
    if (!record || !nextTurn || nextTurn->is_null()) return;
    auto next = KSUser::Make();
    next->update_attribs(*nextTurn);
    record->ApplyTurn(next);
}

void Manager::process_new_challenge_msg(KSNotificationMessage& m) {
    // Checked here as well as in ActiveSession, whose empty result must mean just one thing below:
    // the session is not yet known and has to be created.
    const json* id = m.Json("sessid");
    if (!id || !id->is_string() || id->get<std::string>().empty() || !KSManager::User) return;
    const auto& me = KSManager::User;
    // The attributes are fetched and checked before the session or the active list is touched, so
    // a message rejected here changes neither. In both maps "you" is the logged-in user and "oppn"
    // the challenger.
    const auto& oppn = Attribute<std::shared_ptr<KSUser>>(m, "oppn");
    const auto& states = Attribute<OrderedMap<std::string, std::string>>(m, "states");
    const auto& score = Attribute<json>(m, "score");
    const auto& sessScores = Attribute<OrderedMap<std::string, std::int64_t>>(m, "sess_scores");
    if (!oppn) throw ReplyMemberError("oppn");
    // Written as a negated comparison so that NaN fails too. A value such as 1e39 is beyond the
    // float range and is refused before the cast below.
    if (!score.is_number() || !(std::fabs(score.get<double>()) <= std::numeric_limits<float>::max()))
        throw ReplyMemberError("score");

    auto record = ActiveSession(m);
    std::shared_ptr<KSUser> opponent;
    if (record) {
        // The score maps are searched by the address of the user object, so the session's own
        // member is needed, not the message's object for the same user.
        opponent = record->find_user_with_id(oppn);
        if (!opponent) throw ReplyMemberError("oppn is no member of the session");
    } else {
        record = std::make_shared<KSSession>(id->get<std::string>(), me);
        record->AddMemberWithScores(me, "");
        record->AddMemberWithScores(oppn, "");
        me->active_sessions.Set(record->sess_id, record);
        opponent = oppn;
    }
    // Both score entries must exist before the code below reads through them, also for a session
    // that was already active.
    auto ensure = [&](const std::shared_ptr<KSUser>& member) {
        if (!record->session_scores.Find(member.get()) || !record->round_scores.Find(member.get()))
            record->AddScores(member);
    };
    const auto mine = record->find_user_with_id(me);
    if (mine) ensure(mine);
    ensure(opponent);
    if (const auto* s = states.Find("you"); s && mine) record->SetState(mine, *s);
    if (const auto* s = states.Find("oppn")) record->SetState(opponent, *s);
    // Find's result is used without a null test, which relies on ensure(opponent) above. With
    // score 40 and sess_scores of 100 for "you" and 140 for "oppn", the opponent's round gets 40
    // and the session totals become 100 and 140.
    auto& theirRound = **record->round_scores.Find(opponent.get());
    theirRound.score = static_cast<float>(score.get<double>());
    if (auto myScore = record->getSessScoreForUser(me); myScore && sessScores.Find("you"))
        myScore->score = static_cast<float>(*sessScores.Find("you"));
    if (const auto* v = sessScores.Find("oppn"))
        (*record->session_scores.Find(opponent.get()))->score = static_cast<float>(*v);
    // Kept in lower case because the lowered name is compared: "Score" is skipped like "score".
    // Other attributes go to the opponent's round under their original spelling.
    static const char* skipped[] = {"sess_scores", "time_str", "sessid", "oppn",
                                    "timestamp",   "states",   "score"};
    for (const auto& [name, value] : m.custom_attrs) {
        const auto lower = TextHelpers::ToLower(name);
        if (std::find(std::begin(skipped), std::end(skipped), lower) != std::end(skipped)) continue;
        theirRound.extra.Set(name, KSNotificationMessage::TextOf(value));
    }
}

void Manager::process_reply_challenge_msg(KSNotificationMessage&) {}

}  // namespace Kestrune::Internal::Modules::Sessions
