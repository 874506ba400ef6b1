#pragma once
#include <nlohmann/json.hpp>

#include "backend/notifications/KSNotificationMessage.h"

namespace Kestrune::Internal::Modules::Notifications {

/// The parser of each kind of notification: it reads the message's "custom" or event payload, fills the
/// attributes, sets the kind where the dispatch leaves it and builds the record. The ones returning bool
/// report whether they consumed the message; a member that cannot be read throws ReplyMemberError.
class MessageParsers {
public:
    static bool parse_new_challenge_msg(KSNotificationMessage& m, const nlohmann::json& msg);
    static bool parse_reply_challenge_msg(KSNotificationMessage& m, const nlohmann::json& msg);
    static bool parse_history_msg(KSNotificationMessage& m, const nlohmann::json& msg);
    static bool parse_friend_request(KSNotificationMessage& m, const nlohmann::json& msg);
    static void parse_sess_closed_msg(KSNotificationMessage& m, const nlohmann::json& event);
    static void parse_sess_membership_changed_msg(KSNotificationMessage& m, const nlohmann::json& custom);
    static void parse_timer_msg(KSNotificationMessage& m, const nlohmann::json& event);
    static void parse_achievement_msg(KSNotificationMessage& m, const nlohmann::json& event);
    static void parse_league_events(KSNotificationMessage& m, const nlohmann::json& event);
    static void parse_gift_request(KSNotificationMessage& m, const nlohmann::json& event);
    static void parse_gift_response(KSNotificationMessage& m, const nlohmann::json& event);

private:
    static bool ParseChallenge(KSNotificationMessage& m, const nlohmann::json& msg, bool reply);
    static void ParseGift(KSNotificationMessage& m, const nlohmann::json& event, bool reply);
};

}  // namespace Kestrune::Internal::Modules::Notifications
