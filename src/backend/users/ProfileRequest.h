#pragma once
#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::UserProfile {

/// GET "profile/{0}/{1}": a refresh, or the second step of the login flow.
class ProfileRequest : public KSUserRequest {
public:
    ProfileRequest(std::shared_ptr<KSUser> user, std::string tag, bool login_flow = false);
    bool login_flow;
    bool ProcessResponse(const std::string& text) override;
};

class ProfileResponse : public BaseResponse {
public:
    explicit ProfileResponse(std::shared_ptr<ProfileRequest> request);
    void Parse(const std::string& text) override;
    /// Merges a profile object into the user. Every required member is checked first, so a reply that
    /// lacks one (ReplyMemberError) changes nothing.
    static void Merge(const std::shared_ptr<KSUser>& user, const nlohmann::json& profile);

private:
    std::shared_ptr<ProfileRequest> m_request;
};

/// POST "profile/{0}/{1}" with one "attrib:" field per changed attribute, added when executed.
class ProfileUpdateRequest : public KSUserRequest {
public:
    ProfileUpdateRequest(std::shared_ptr<KSUser> user, std::string tag);
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

class ProfileUpdateResponse : public BaseResponse {
public:
    explicit ProfileUpdateResponse(std::shared_ptr<ProfileUpdateRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<ProfileUpdateRequest> m_request;
};

/// POST "profile/{0}/{1}/new" with every attribute of the new user, added when built.
class ProfileCreationRequest : public KSUserRequest {
public:
    ProfileCreationRequest(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class ProfileCreationResponse : public BaseResponse {
public:
    explicit ProfileCreationResponse(std::shared_ptr<ProfileCreationRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<ProfileCreationRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::UserProfile
