#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Leagues {

/// GET "leagues/{0}/{1}/running".
class RunningLeaguesRequest : public KSUserRequest {
public:
    RunningLeaguesRequest(std::shared_ptr<KSUser> user, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// GET "leagues/{0}/{1}/future" with "start" and "limit", added when executed.
class FutureLeaguesRequest : public KSUserRequest {
public:
    FutureLeaguesRequest(std::shared_ptr<KSUser> user, std::uint32_t start, std::uint32_t limit,
                         std::string tag);
    std::uint32_t start;
    std::uint32_t limit;
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

/// GET "leagues/{0}", {0} the league id.
class LeagueDetailsRequest : public BaseRequest {
public:
    LeagueDetailsRequest(std::string league_id, std::string tag);
    std::string league_id;
    std::string GetURL() override { return FillPath(req_url, {league_id}); }
    bool ProcessResponse(const std::string& text) override;
};

/// The running and future replies: a count, and the leagues when it is at least 1.
class LeagueListResponse : public BaseResponse {
public:
    LeagueListResponse(std::shared_ptr<BaseRequest> request, const char* success, const char* failure);
    void Parse(const std::string& text) override;

private:
    const char* m_success;
    const char* m_failure;
};

class LeagueDetailsResponse : public BaseResponse {
public:
    explicit LeagueDetailsResponse(std::shared_ptr<LeagueDetailsRequest> request);
    void Parse(const std::string& text) override;
};

}  // namespace Kestrune::Internal::Modules::Leagues
