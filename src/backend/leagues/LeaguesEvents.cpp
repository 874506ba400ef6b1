/*
 * Defines the league events and maps their names to them, so that the response classes can raise
 * an event knowing only its text name.
 */
#include "backend/leagues/LeaguesEvents.h"

namespace Kestrune::Events {

Leagues::ListEvent Leagues::OnRunningLeaguesRetrieved;
FailureEvent Leagues::OnRunningLeaguesRequestFailed;
Leagues::ListEvent Leagues::OnFutureLeaguesRetrieved;
FailureEvent Leagues::OnFutureLeaguesRequestFailed;
engine::Event<const KSLeague&, const std::string&> Leagues::OnLeagueDetailsRetrieved;
FailureEvent Leagues::OnLeagueDetailsRetrievalFailed;

void Leagues::RaiseEvent(const std::string& name, const EventArgs& args) {
    // Built once, on the first call. A new event needs a row here as well as its definition above,
    // and the text must equal the name the response classes pass.
    static const EventSlot table[] = {
        Slot("OnRunningLeaguesRetrieved", OnRunningLeaguesRetrieved),
        Slot("OnRunningLeaguesRequestFailed", OnRunningLeaguesRequestFailed),
        Slot("OnFutureLeaguesRetrieved", OnFutureLeaguesRetrieved),
        Slot("OnFutureLeaguesRequestFailed", OnFutureLeaguesRequestFailed),
        Slot("OnLeagueDetailsRetrieved", OnLeagueDetailsRetrieved),
        Slot("OnLeagueDetailsRetrievalFailed", OnLeagueDetailsRetrievalFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
