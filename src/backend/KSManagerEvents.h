#pragma once
#include "backend/EventRaiser.h"

namespace Kestrune::Events {

/// The global errors any request can raise; each carries the error and the failed request's tag.
class KSManager {
public:
    static FailureEvent OnNetworkError;            ///< executed while the device reports no internet
    static FailureEvent OnServerError;             ///< transport failed, or the reply is not a JSON object
    static FailureEvent OnProfileLockedError;      ///< the reply's code string is "E_PROFILE_LOCKED"
    static FailureEvent OnServerMaintenanceError;  ///< the reply's status is "maintenance"

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
