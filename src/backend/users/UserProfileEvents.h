#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"

namespace Kestrune {
struct KSHistoryRecord;
}

namespace Kestrune::Events {

/// Results of the profile module.
class UserProfile {
public:
    static UserEvent OnProfileCreated;
    static FailureEvent OnProfileCreationFailed;  ///< "E_PROFILE_EXISTS" when the profile is there already
    static UserEvent OnLoginSucceeded;            ///< after the login flow's profile was merged
    static FailureEvent OnLoginFailed;
    static UserEvent OnLogoutSucceeded;
    static FailureEvent OnLogoutFailed;
    static UserEvent OnProfileRetrieved;
    static FailureEvent OnProfileRetrievalFailed;  ///< a refresh's or the login flow's profile fetch
    static UserEvent OnProfileUpdated;
    static FailureEvent OnProfileUpdateFailed;
    static engine::Event<const std::vector<std::shared_ptr<KSUser>>&, const std::string&>
        OnProfileSearchCompleted;
    static FailureEvent OnProfileSearchFailed;
    /// The user, its records in reply order, the next page's start (0 for none) and the tag.
    static engine::Event<const std::shared_ptr<KSUser>&, const std::vector<KSHistoryRecord>&, std::int64_t,
                         const std::string&>
        OnHistoryRetrieved;
    static FailureEvent OnHistoryRequestFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
