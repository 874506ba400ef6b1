#pragma once
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/notifications/KSNotificationMessage.h"

namespace Kestrune::Events {

/// Results of the notification module: polling, push registration and posting.
class Notifications {
public:
    using TagEvent = engine::Event<const std::string&>;
    using Messages = std::vector<std::shared_ptr<KSNotificationMessage>>;

    static TagEvent OnDeviceRegistrationSucceeded;
    static FailureEvent OnDeviceRegistrationFailed;
    static TagEvent OnDeviceUnregistrationSucceeded;
    static FailureEvent OnDeviceUnregistrationFailed;
    /// One poll's batch; a listener may add attributes to the messages for the listeners after it.
    static engine::Event<const Messages&, const std::string&> OnNotificationMsgsReceived;
    static FailureEvent OnNotificationReqFailed;
    static TagEvent OnPostNotificationSuccess;
    static FailureEvent OnPostNotificationFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
