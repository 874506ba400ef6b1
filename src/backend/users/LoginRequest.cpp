#include "backend/users/LoginRequest.h"

#include "backend/KSManager.h"
#include "backend/users/ProfileRequest.h"
#include "backend/users/UserProfileEvents.h"

namespace Kestrune::Internal::Modules::UserProfile {

using Events::Args;
using Raise = Events::UserProfile;

LoginRequest::LoginRequest(std::shared_ptr<KSUser> user, std::string tag, bool withProfile)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "profile/{0}/{1}/login", std::move(user), std::move(tag)),
      with_profile(withProfile) {}

bool LoginRequest::ProcessResponse(const std::string& text) {
    return Respond<LoginResponse, LoginRequest>(text);
}

LoginResponse::LoginResponse(std::shared_ptr<LoginRequest> request)
    : BaseResponse(request), m_request(request) {}

void LoginResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnLoginFailed", [&] {
        KSManager::User = m_request->user;
        if (m_request->with_profile)
            std::make_shared<ProfileRequest>(m_request->user, tag(), true)->Execute();
        else
            Raise::RaiseEvent("OnLoginSucceeded", Args(m_request->user, tag()));
    });
}

LogoutRequest::LogoutRequest(std::shared_ptr<KSUser> user, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "profile/{0}/{1}/logout", std::move(user), std::move(tag)) {}

bool LogoutRequest::ProcessResponse(const std::string& text) {
    return Respond<LogoutResponse, LogoutRequest>(text);
}

LogoutResponse::LogoutResponse(std::shared_ptr<LogoutRequest> request)
    : BaseResponse(request), m_request(request) {}

void LogoutResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnLogoutFailed",
             [&] { Raise::RaiseEvent("OnLogoutSucceeded", Args(m_request->user, tag())); });
}

}  // namespace Kestrune::Internal::Modules::UserProfile
