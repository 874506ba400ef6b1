#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace Kestrune::Achievements {

/// A goal's reward: the reward object itself, absent when the server sent null.
struct Reward {
    std::optional<OrderedMap<std::string, nlohmann::json>> data;
    static Reward Create(const nlohmann::json& reward);
};

/// A condition on one of the user's values, as the texts the server sends.
struct GoalRequirement {
    std::string op;
    std::string field;
    std::string value;
    static GoalRequirement Create(const nlohmann::json& requirements);
};

struct Goal {
    std::string description;
    Reward reward;
    GoalRequirement requirement;
    /// Reads a goal object; ReplyMemberError for a missing or mistyped member.
    static Goal Create(const nlohmann::json& goal);
};

}  // namespace Kestrune::Achievements
