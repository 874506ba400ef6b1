#pragma once
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/achievements/Achievement.h"

namespace Kestrune::Events {

/// Results of the achievement module.
class Achievements {
public:
    static engine::Event<const std::vector<Kestrune::Achievements::Achievement>&, const std::string&>
        OnAllAchievementsRetrieved;
    static FailureEvent OnAllAchievementsFailed;
    static engine::Event<const std::vector<Kestrune::Achievements::UserAchievement>&, const std::string&>
        OnUserAchievementsRetrieved;
    static FailureEvent OnUserAchievementsFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
