/*
 * Defines the static events of the profile module and the one function that raises them by name.
 * RaiseEvent pairs the events with their names in a table and hands table, name and arguments to
 * RaiseByName, so a caller can pick the outcome to announce with a plain string.
 */
#include "backend/users/UserProfileEvents.h"

#include "backend/users/KSHistoryRecord.h"

namespace Kestrune::Events {

UserEvent UserProfile::OnProfileCreated;
FailureEvent UserProfile::OnProfileCreationFailed;
UserEvent UserProfile::OnLoginSucceeded;
FailureEvent UserProfile::OnLoginFailed;
UserEvent UserProfile::OnLogoutSucceeded;
FailureEvent UserProfile::OnLogoutFailed;
UserEvent UserProfile::OnProfileRetrieved;
FailureEvent UserProfile::OnProfileRetrievalFailed;
UserEvent UserProfile::OnProfileUpdated;
FailureEvent UserProfile::OnProfileUpdateFailed;
engine::Event<const std::vector<std::shared_ptr<KSUser>>&, const std::string&>
    UserProfile::OnProfileSearchCompleted;
FailureEvent UserProfile::OnProfileSearchFailed;
engine::Event<const std::shared_ptr<KSUser>&, const std::vector<KSHistoryRecord>&, std::int64_t,
              const std::string&>
    UserProfile::OnHistoryRetrieved;
FailureEvent UserProfile::OnHistoryRequestFailed;

void UserProfile::RaiseEvent(const std::string& name, const EventArgs& args) {
    // Built once, on the first call, and reused after that. An event defined above can be raised
    // by name only if it has a row here, and the row's text must equal the name callers pass, so
    // renaming an event means changing both halves of its row.
    static const EventSlot table[] = {
        Slot("OnProfileCreated", OnProfileCreated),
        Slot("OnProfileCreationFailed", OnProfileCreationFailed),
        Slot("OnLoginSucceeded", OnLoginSucceeded),
        Slot("OnLoginFailed", OnLoginFailed),
        Slot("OnLogoutSucceeded", OnLogoutSucceeded),
        Slot("OnLogoutFailed", OnLogoutFailed),
        Slot("OnProfileRetrieved", OnProfileRetrieved),
        Slot("OnProfileRetrievalFailed", OnProfileRetrievalFailed),
        Slot("OnProfileUpdated", OnProfileUpdated),
        Slot("OnProfileUpdateFailed", OnProfileUpdateFailed),
        Slot("OnProfileSearchCompleted", OnProfileSearchCompleted),
        Slot("OnProfileSearchFailed", OnProfileSearchFailed),
        Slot("OnHistoryRetrieved", OnHistoryRetrieved),
        Slot("OnHistoryRequestFailed", OnHistoryRequestFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
