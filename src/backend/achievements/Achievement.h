#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/achievements/Goal.h"

namespace Kestrune {
class KSUser;
}

namespace Kestrune::Achievements {

/// An achievement of the application, made of goals.
struct Achievement {
    std::string id;
    std::string name;
    std::string description;
    bool incremental = false;
    bool repeatable = false;
    std::int32_t total_goals = 0;
    std::vector<Goal> goals;
    /// ReplyMemberError for a missing or mistyped member.
    static Achievement Create(const nlohmann::json& object);
};

/// One user's progress on one achievement.
struct UserAchievement {
    std::shared_ptr<KSUser> owner;
    std::string id;
    std::string name;
    std::string description;
    bool incremental = false;
    bool repeatable = false;
    std::int32_t total_goals = 0;
    float completion_percentage = 0;  ///< "completion", fractional or integer
    std::vector<Goal> completed_goals;
    std::optional<Goal> next_goal;
    static UserAchievement Create(const std::shared_ptr<KSUser>& owner, const nlohmann::json& object);
};

}  // namespace Kestrune::Achievements
