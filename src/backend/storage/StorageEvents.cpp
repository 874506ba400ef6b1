#include "backend/storage/StorageEvents.h"

#include "backend/storage/KSAppState.h"

namespace Kestrune::Events {

Storage::StateEvent Storage::OnStateRetrieved;
FailureEvent Storage::OnStateRetrievalFailed;
Storage::StateEvent Storage::OnStateUpdated;
FailureEvent Storage::OnStateUpdateFailed;
Storage::KeysEvent Storage::OnStateKeysRetrieved;
FailureEvent Storage::OnStateKeyRetrievalFailed;

void Storage::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnStateRetrieved", OnStateRetrieved),
        Slot("OnStateRetrievalFailed", OnStateRetrievalFailed),
        Slot("OnStateUpdated", OnStateUpdated),
        Slot("OnStateUpdateFailed", OnStateUpdateFailed),
        Slot("OnStateKeysRetrieved", OnStateKeysRetrieved),
        Slot("OnStateKeyRetrievalFailed", OnStateKeyRetrievalFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
