#pragma once
#include <memory>
#include <string>

#include "backend/EventRaiser.h"
#include "backend/leaderboards/KSLeaderboard.h"

namespace Kestrune::Events {

/// Results of the leaderboard module.
class Leaderboards {
public:
    using Board = std::shared_ptr<KSLeaderboard>;
    using Entry = std::shared_ptr<LBEntry>;

    static engine::Event<const Board&, const std::string&> OnGlobalLBRetrieved;
    static FailureEvent OnGlobalLBFailed;
    /// The own entry, the global board, the friends board, the tag.
    static engine::Event<const Entry&, const Board&, const Board&, const std::string&> OnUserLBRetrieved;
    static FailureEvent OnUserLBFailed;
    /// The own entry, the board id, the tag.
    static engine::Event<const Entry&, const std::string&, const std::string&> OnUserLBEntryRetrieved;
    static FailureEvent OnUserLBEntryFailed;
    /// The own entry, the nearby board, the top board, the tag.
    static engine::Event<const Entry&, const Board&, const Board&, const std::string&>
        OnUserLBNearbyEntriesRetrieved;
    static FailureEvent OnUserLBNearbyEntriesFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
