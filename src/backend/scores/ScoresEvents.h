#pragma once
#include <memory>
#include <string>

#include "backend/EventRaiser.h"

namespace Kestrune {
class KSProfileScores;
}

namespace Kestrune::Events {

/// Results of the score module.
class Scores {
public:
    using ScoresEvent = engine::Event<const std::shared_ptr<KSUser>&, const std::shared_ptr<KSProfileScores>&,
                                      const std::string&>;

    static ScoresEvent OnProfileScoresUpdated;
    static FailureEvent OnProfileScoreUpdateFailed;
    static ScoresEvent OnProfileScoresRetrieved;
    static FailureEvent OnProfileScoresRetrievalFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
