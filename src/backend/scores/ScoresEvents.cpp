#include "backend/scores/ScoresEvents.h"

namespace Kestrune::Events {

Scores::ScoresEvent Scores::OnProfileScoresUpdated;
FailureEvent Scores::OnProfileScoreUpdateFailed;
Scores::ScoresEvent Scores::OnProfileScoresRetrieved;
FailureEvent Scores::OnProfileScoresRetrievalFailed;

void Scores::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnProfileScoresUpdated", OnProfileScoresUpdated),
        Slot("OnProfileScoreUpdateFailed", OnProfileScoreUpdateFailed),
        Slot("OnProfileScoresRetrieved", OnProfileScoresRetrieved),
        Slot("OnProfileScoresRetrievalFailed", OnProfileScoresRetrievalFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
