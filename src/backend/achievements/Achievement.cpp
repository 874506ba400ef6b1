#include "backend/achievements/Achievement.h"

#include "backend/ReplyMembers.h"

namespace Kestrune::Achievements {

namespace {

bool Boolean(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) throw ReplyMemberError(key);
    return it->get<bool>();
}

std::vector<Goal> Goals(const nlohmann::json& object, const char* key) {
    std::vector<Goal> goals;
    for (const auto& goal : ReplyMembers::Array(object, key)) goals.push_back(Goal::Create(goal));
    return goals;
}

template <class A>
void Common(A& a, const nlohmann::json& object) {
    if (!object.is_object()) throw ReplyMemberError("achievements");
    a.id = ReplyMembers::Text(object, "id");
    a.name = ReplyMembers::Text(object, "name");
    a.description = ReplyMembers::Text(object, "descr");
    a.incremental = Boolean(object, "incremental");
    a.repeatable = Boolean(object, "repeatable");
    a.total_goals = static_cast<std::int32_t>(ReplyMembers::Integer(object, "total_goals"));
}

}  // namespace

Achievement Achievement::Create(const nlohmann::json& object) {
    Achievement a;
    Common(a, object);
    a.goals = Goals(object, "goals");
    return a;
}

UserAchievement UserAchievement::Create(const std::shared_ptr<KSUser>& owner, const nlohmann::json& object) {
    UserAchievement a;
    a.owner = owner;
    Common(a, object);
    auto completion = object.find("completion");
    if (completion == object.end() || !completion->is_number()) throw ReplyMemberError("completion");
    a.completion_percentage = completion->get<float>();
    a.completed_goals = Goals(object, "completed_goals");
    if (!object.contains("next_goal")) throw ReplyMemberError("next_goal");
    if (!object.at("next_goal").is_null()) a.next_goal = Goal::Create(object.at("next_goal"));
    return a;
}

}  // namespace Kestrune::Achievements
