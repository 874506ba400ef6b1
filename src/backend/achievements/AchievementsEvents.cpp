#include "backend/achievements/AchievementsEvents.h"

namespace Kestrune::Events {

engine::Event<const std::vector<Kestrune::Achievements::Achievement>&, const std::string&>
    Achievements::OnAllAchievementsRetrieved;
FailureEvent Achievements::OnAllAchievementsFailed;
engine::Event<const std::vector<Kestrune::Achievements::UserAchievement>&, const std::string&>
    Achievements::OnUserAchievementsRetrieved;
FailureEvent Achievements::OnUserAchievementsFailed;

void Achievements::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnAllAchievementsRetrieved", OnAllAchievementsRetrieved),
        Slot("OnAllAchievementsFailed", OnAllAchievementsFailed),
        Slot("OnUserAchievementsRetrieved", OnUserAchievementsRetrieved),
        Slot("OnUserAchievementsFailed", OnUserAchievementsFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
