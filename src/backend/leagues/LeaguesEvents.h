/*
 * Declares the static events through which league results reach listeners. The response classes do
 * not touch them directly but go through RaiseEvent with a name and packed arguments, which must
 * fit the parameter types of the named event.
 */
#pragma once
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/leagues/KSLeague.h"

namespace Kestrune::Events {

/// Results of the league module.
class Leagues {
public:
    using ListEvent = engine::Event<const std::vector<KSLeague>&, const std::string&>;

    static ListEvent OnRunningLeaguesRetrieved;
    static FailureEvent OnRunningLeaguesRequestFailed;
    static ListEvent OnFutureLeaguesRetrieved;
    static FailureEvent OnFutureLeaguesRequestFailed;
    static engine::Event<const KSLeague&, const std::string&> OnLeagueDetailsRetrieved;
    static FailureEvent OnLeagueDetailsRetrievalFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
