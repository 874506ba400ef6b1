#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {
class KSNotificationMessage;
}

namespace Kestrune::Internal::Modules::Sessions {

/// Keeps the logged-in user's active sessions current from the polled session messages.
class Manager {
public:
    using Messages = std::vector<std::shared_ptr<KSNotificationMessage>>;

    static void RegisterNotificationHandlers();
    static void UnregisterNotificationHandlers();
    /// One poll's batch; a message that cannot be applied is logged and skipped, the rest still are.
    static void ProcessSessNotifications(const Messages& msgs, const std::string& TAG);
    static void process_sess_closed_msg(KSNotificationMessage& m);
    static void process_user_action_msg(KSNotificationMessage& m);
    static void process_new_challenge_msg(KSNotificationMessage& m);
    static void process_reply_challenge_msg(KSNotificationMessage& m);
};

}  // namespace Kestrune::Internal::Modules::Sessions
