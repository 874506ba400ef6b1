#include "backend/notifications/NotificationsEvents.h"

namespace Kestrune::Events {

Notifications::TagEvent Notifications::OnDeviceRegistrationSucceeded;
FailureEvent Notifications::OnDeviceRegistrationFailed;
Notifications::TagEvent Notifications::OnDeviceUnregistrationSucceeded;
FailureEvent Notifications::OnDeviceUnregistrationFailed;
engine::Event<const Notifications::Messages&, const std::string&> Notifications::OnNotificationMsgsReceived;
FailureEvent Notifications::OnNotificationReqFailed;
Notifications::TagEvent Notifications::OnPostNotificationSuccess;
FailureEvent Notifications::OnPostNotificationFailed;

void Notifications::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnDeviceRegistrationSucceeded", OnDeviceRegistrationSucceeded),
        Slot("OnDeviceRegistrationFailed", OnDeviceRegistrationFailed),
        Slot("OnDeviceUnregistrationSucceeded", OnDeviceUnregistrationSucceeded),
        Slot("OnDeviceUnregistrationFailed", OnDeviceUnregistrationFailed),
        Slot("OnNotificationMsgsReceived", OnNotificationMsgsReceived),
        Slot("OnNotificationReqFailed", OnNotificationReqFailed),
        Slot("OnPostNotificationSuccess", OnPostNotificationSuccess),
        Slot("OnPostNotificationFailed", OnPostNotificationFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
