#include "backend/achievements/Goal.h"

#include "backend/ReplyMembers.h"

namespace Kestrune::Achievements {

Reward Reward::Create(const nlohmann::json& reward) {
    Reward r;
    if (reward.is_null()) return r;
    if (!reward.is_object()) throw ReplyMemberError("reward");
    r.data.emplace();
    for (auto it = reward.begin(); it != reward.end(); ++it) r.data->Set(it.key(), it.value());
    return r;
}

GoalRequirement GoalRequirement::Create(const nlohmann::json& requirements) {
    if (!requirements.is_object()) throw ReplyMemberError("requirements");
    return GoalRequirement{ReplyMembers::Text(requirements, "operator"),
                           ReplyMembers::Text(requirements, "field"),
                           ReplyMembers::Text(requirements, "value")};
}

Goal Goal::Create(const nlohmann::json& goal) {
    if (!goal.is_object() || !goal.contains("reward") || !goal.contains("requirements"))
        throw ReplyMemberError("goal");
    return Goal{ReplyMembers::Text(goal, "description"), Reward::Create(goal.at("reward")),
                GoalRequirement::Create(goal.at("requirements"))};
}

}  // namespace Kestrune::Achievements
