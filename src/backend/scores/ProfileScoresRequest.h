#pragma once
#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Scores {

/// POST "scores/profile/{0}/{1}/set" with one field per score (the given text), in the map's order.
class ProfileScoreUpdateRequest : public KSUserRequest {
public:
    ProfileScoreUpdateRequest(std::shared_ptr<KSUser> user, OrderedMap<std::string, std::string> scores,
                              std::string tag);
    OrderedMap<std::string, std::string> scores;
    bool ProcessResponse(const std::string& text) override;
};

class ProfileScoreUpdateResponse : public BaseResponse {
public:
    explicit ProfileScoreUpdateResponse(std::shared_ptr<ProfileScoreUpdateRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<ProfileScoreUpdateRequest> m_request;
};

/// GET "scores/profile/{0}/{1}".
class ProfileScoresRequest : public KSUserRequest {
public:
    ProfileScoresRequest(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class ProfileScoresResponse : public BaseResponse {
public:
    explicit ProfileScoresResponse(std::shared_ptr<ProfileScoresRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<ProfileScoresRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::Scores
