#pragma once
#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::UserProfile {

/// GET "profile/{0}/{1}/login"; with the profile switch on, a good login goes on to fetch the profile.
class LoginRequest : public KSUserRequest {
public:
    LoginRequest(std::shared_ptr<KSUser> user, std::string tag, bool with_profile = true);
    bool with_profile;
    bool ProcessResponse(const std::string& text) override;
};

class LoginResponse : public BaseResponse {
public:
    explicit LoginResponse(std::shared_ptr<LoginRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<LoginRequest> m_request;
};

/// GET "profile/{0}/{1}/logout".
class LogoutRequest : public KSUserRequest {
public:
    LogoutRequest(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class LogoutResponse : public BaseResponse {
public:
    explicit LogoutResponse(std::shared_ptr<LogoutRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<LogoutRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::UserProfile
