// One polled notification message, read up to its kind and record, then handed to the session listener.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "backend/KSManager.h"
#include "backend/notifications/NotificationRequest.h"
#include "backend/sessions/SessionsManager.h"
#include "backend/users/KSUser.h"

using Kestrune::Internal::Modules::Notifications::NotificationResponse;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    auto msg = nlohmann::json::parse(data, data + size, nullptr, false);
    if (msg.is_discarded()) return 0;
    auto receiver = Kestrune::KSUser::Make("username", "pilot7");
    // The receiver doubles as the process-wide current user while the message is handled, so the
    // listener and the parser work with the same user object.
    Kestrune::KSManager::User = receiver;
    auto parsed = NotificationResponse::parse_one_msg(receiver, msg);
    Kestrune::Internal::Modules::Sessions::Manager::ProcessSessNotifications({parsed}, "fuzz");
    (void)parsed->data_type();
    for (const auto& [name, value] : parsed->custom_attrs)
        (void)Kestrune::KSNotificationMessage::TextOf(value);
    // The user is static state that outlives this call: its sessions are emptied and the pointer
    // is dropped so that the next input starts with no current user.
    receiver->active_sessions.Clear();
    Kestrune::KSManager::User.reset();
    return 0;
}
