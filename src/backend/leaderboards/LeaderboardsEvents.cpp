#include "backend/leaderboards/LeaderboardsEvents.h"

namespace Kestrune::Events {

using Board = Leaderboards::Board;
using Entry = Leaderboards::Entry;

engine::Event<const Board&, const std::string&> Leaderboards::OnGlobalLBRetrieved;
FailureEvent Leaderboards::OnGlobalLBFailed;
engine::Event<const Entry&, const Board&, const Board&, const std::string&> Leaderboards::OnUserLBRetrieved;
FailureEvent Leaderboards::OnUserLBFailed;
engine::Event<const Entry&, const std::string&, const std::string&> Leaderboards::OnUserLBEntryRetrieved;
FailureEvent Leaderboards::OnUserLBEntryFailed;
engine::Event<const Entry&, const Board&, const Board&, const std::string&>
    Leaderboards::OnUserLBNearbyEntriesRetrieved;
FailureEvent Leaderboards::OnUserLBNearbyEntriesFailed;

void Leaderboards::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnGlobalLBRetrieved", OnGlobalLBRetrieved),
        Slot("OnGlobalLBFailed", OnGlobalLBFailed),
        Slot("OnUserLBRetrieved", OnUserLBRetrieved),
        Slot("OnUserLBFailed", OnUserLBFailed),
        Slot("OnUserLBEntryRetrieved", OnUserLBEntryRetrieved),
        Slot("OnUserLBEntryFailed", OnUserLBEntryFailed),
        Slot("OnUserLBNearbyEntriesRetrieved", OnUserLBNearbyEntriesRetrieved),
        Slot("OnUserLBNearbyEntriesFailed", OnUserLBNearbyEntriesFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
