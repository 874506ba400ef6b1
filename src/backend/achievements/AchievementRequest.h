#pragma once
#include <memory>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Achievements {

/// GET "achievements": every achievement of the application.
class AllAchievementsRequest : public BaseRequest {
public:
    explicit AllAchievementsRequest(std::string tag);
    std::string GetURL() override { return req_url; }
    bool ProcessResponse(const std::string& text) override;
};

/// GET "achievements/user/{0}/{1}": one user's progress.
class UserAchievementsRequest : public KSUserRequest {
public:
    UserAchievementsRequest(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

}  // namespace Kestrune::Internal::Modules::Achievements
