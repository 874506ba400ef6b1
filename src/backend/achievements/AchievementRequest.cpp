#include "backend/achievements/AchievementRequest.h"

#include <functional>

#include "backend/ReadingResponse.h"
#include "backend/ReplyMembers.h"
#include "backend/achievements/AchievementsEvents.h"

namespace Kestrune::Internal::Modules::Achievements {

using Events::Args;
using Raise = Events::Achievements;
using namespace Kestrune::Achievements;

using AchievementsResponse = ReadingResponse<Raise>;

AllAchievementsRequest::AllAchievementsRequest(std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_GET, "achievements", std::move(tag)) {}

bool AllAchievementsRequest::ProcessResponse(const std::string& text) {
    AchievementsResponse(shared_from_this(), "OnAllAchievementsFailed", [this](const nlohmann::json& reply) {
        std::vector<Achievement> all;
        for (const auto& object : ReplyMembers::Array(reply, "achievements"))
            all.push_back(Achievement::Create(object));
        Raise::RaiseEvent("OnAllAchievementsRetrieved", Args(all, TAG));
    }).Parse(text);
    return true;
}

UserAchievementsRequest::UserAchievementsRequest(std::shared_ptr<KSUser> who, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "achievements/user/{0}/{1}", std::move(who), std::move(tag)) {}

bool UserAchievementsRequest::ProcessResponse(const std::string& text) {
    AchievementsResponse(shared_from_this(), "OnUserAchievementsFailed", [this](const nlohmann::json& reply) {
        std::vector<UserAchievement> mine;
        for (const auto& object : ReplyMembers::Array(reply, "achievements"))
            mine.push_back(UserAchievement::Create(user, object));
        Raise::RaiseEvent("OnUserAchievementsRetrieved", Args(mine, TAG));
    }).Parse(text);
    return true;
}

}  // namespace Kestrune::Internal::Modules::Achievements
