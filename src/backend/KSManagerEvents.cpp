#include "backend/KSManagerEvents.h"

namespace Kestrune::Events {

FailureEvent KSManager::OnNetworkError;
FailureEvent KSManager::OnServerError;
FailureEvent KSManager::OnProfileLockedError;
FailureEvent KSManager::OnServerMaintenanceError;

void KSManager::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnNetworkError", OnNetworkError),
        Slot("OnServerError", OnServerError),
        Slot("OnProfileLockedError", OnProfileLockedError),
        Slot("OnServerMaintenanceError", OnServerMaintenanceError),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
