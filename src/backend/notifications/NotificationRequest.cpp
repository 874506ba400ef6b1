#include "backend/notifications/NotificationRequest.h"

#include <algorithm>
#include <cctype>

#include "backend/ReplyMembers.h"
#include "backend/notifications/MessageParsers.h"
#include "backend/notifications/NotificationsEvents.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Notifications {

using Events::Args;
using Raise = Events::Notifications;
using nlohmann::json;

namespace {
std::string KindText(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? TextHelpers::ToLower(it->get<std::string>())
                                                 : std::string();
}
}  // namespace

NotificationRequest::NotificationRequest(std::shared_ptr<KSUser> who, std::int32_t l, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "notifications/{0}/{1}", std::move(who), std::move(tag)), limit(l) {
    AddField("limit", std::to_string(limit));
}

bool NotificationRequest::ProcessResponse(const std::string& text) {
    return Respond<NotificationResponse, NotificationRequest>(text);
}

NotificationResponse::NotificationResponse(std::shared_ptr<NotificationRequest> request)
    : BaseResponse(request), m_request(std::move(request)) {}

void NotificationResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnNotificationReqFailed", [&] {
        const auto& notifications = ReplyMembers::Object(raw_data, "notifications");
        const auto count = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(ReplyMembers::Integer(notifications, "count")));
        Raise::Messages msgs;
        if (count >= 1) {
            const auto& list = ReplyMembers::Array(notifications, "msgs");
            for (const auto& msg : list)
                if (!msg.is_object()) throw ReplyMemberError("msgs");
            for (const auto& msg : list) msgs.push_back(parse_one_msg(m_request->user, msg));
        }
        Raise::RaiseEvent("OnNotificationMsgsReceived", Args(msgs, tag()));
    });
}

std::shared_ptr<KSNotificationMessage> NotificationResponse::parse_one_msg(
    const std::shared_ptr<KSUser>& receiver, const json& msg) {
    auto m = std::make_shared<KSNotificationMessage>();
    m->receiver = receiver;
    m->raw_msg = msg;
    try {
        bool done = false;
        const auto kind = KindText(msg, "msg");
        auto set = [&](KSMsgType t) { m->type = t; };
        if (kind == "new_challenge") {
            set(KSMsgType::MSG_TYPE_NEW_CHALLENGE);
            done = MessageParsers::parse_new_challenge_msg(*m, msg);
        } else if (kind == "challenge_reply") {
            set(KSMsgType::MSG_TYPE_CHALLENGE_REPLY);
            done = MessageParsers::parse_reply_challenge_msg(*m, msg);
        } else if (kind == "new_completed_session" || kind == "new_completed_challenge") {
            set(KSMsgType::MSG_TYPE_NEW_COMPLETED_SESSION);
            done = MessageParsers::parse_history_msg(*m, msg);
        } else if (kind == "friend_request") {
            set(KSMsgType::MSG_TYPE_FRIEND_REQUEST);
            done = MessageParsers::parse_friend_request(*m, msg);
        } else if (kind == "session_joined" || kind == "session_left") {
            set(kind == "session_joined" ? KSMsgType::MSG_TYPE_USER_JOINED_SESSION
                                         : KSMsgType::MSG_TYPE_USER_LEFT_SESSION);
            done = true;
            MessageParsers::parse_sess_membership_changed_msg(*m, ReplyMembers::Object(msg, "custom"));
        } else if (kind == "timer") {
            done = true;
            MessageParsers::parse_timer_msg(*m, ReplyMembers::Object(msg, "event"));
        } else if (kind == "achievements_completed") {
            done = true;
            MessageParsers::parse_achievement_msg(*m, ReplyMembers::Object(msg, "event"));
        } else if (kind == "session_closed") {
            set(KSMsgType::MSG_TYPE_SESSION_CLOSED);
            MessageParsers::parse_sess_closed_msg(*m, ReplyMembers::Object(msg, "event"));
        } else if (kind == "user_action") {
            set(KSMsgType::MSG_TYPE_USER_ACTION);
        } else if (kind == "test_msg") {
            set(KSMsgType::MSG_TYPE_TEST);
        }
        if (m->type == KSMsgType::MSG_TYPE_NONE && msg.contains("event")) {
            const auto& event = ReplyMembers::Object(msg, "event");
            if (done) return m;
            const auto type = TextHelpers::ToLower(ReplyMembers::Text(event, "type"));
            if (type == "session_closed") {
                set(KSMsgType::MSG_TYPE_SESSION_CLOSED);
                MessageParsers::parse_sess_closed_msg(*m, event);
            } else if (type == "timer") {
                MessageParsers::parse_timer_msg(*m, event);
            } else if (type == "achievements_completed") {
                MessageParsers::parse_achievement_msg(*m, event);
            } else if (type == "league_completed" || type == "upcoming_league" || type == "league_started") {
                MessageParsers::parse_league_events(*m, event);
            } else if (type == "gift_requested") {
                set(KSMsgType::MSG_TYPE_GIFT_REQUEST_RECEIVED);
                MessageParsers::parse_gift_request(*m, event);
            } else if (type == "gift_received") {
                set(KSMsgType::MSG_TYPE_GIFT_RECEIVED);
                MessageParsers::parse_gift_response(*m, event);
            }
        }
        if (done) return m;
        if (msg.contains("custom")) {
            const auto& custom = ReplyMembers::Object(msg, "custom");
            for (auto it = custom.begin(); it != custom.end(); ++it) {
                const auto name = TextHelpers::ToLower(it.key());
                if (name == "from" || name == "from_user")
                    m->Add("oppn", parse_oppn(it.value()));
                else
                    m->Add(it.key(), it.value());
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("NotificationResponse: a message failed to read: ") + e.what());
        engine::Debug::LogError("NOTIFICATION DATA: " + msg.dump());
    }
    return m;
}

std::shared_ptr<KSUser> NotificationResponse::parse_oppn(const json& block) {
    if (!block.is_object()) return nullptr;
    json copy = block;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = copy.find(key);
        if (it == copy.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const auto mode = text("mode");
    const auto id = text("id");
    if (!mode || !id) return nullptr;
    copy.erase("mode");
    copy.erase("id");
    auto user = KSUser::Make(*mode, *id);
    try {
        if (copy.contains("profile_scores")) {
            user->update_scores(copy);
            copy.erase("profile_scores");
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        if (it->is_null())
            user->_attribs.Set(it.key(), "");
        else if (it->is_string())
            user->_attribs.Set(it.key(), it->get<std::string>());
        else
            return nullptr;
    }
    return user;
}

}  // namespace Kestrune::Internal::Modules::Notifications
