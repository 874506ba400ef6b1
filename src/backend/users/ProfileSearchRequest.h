#pragma once
#include <cstdint>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::UserProfile {

/// POST "profile/search" with one "query" field (name=value) per term, added when executed.
class ProfileSearchRequest : public BaseRequest {
public:
    ProfileSearchRequest(OrderedMap<std::string, std::string> queries, std::string tag);
    OrderedMap<std::string, std::string> queries;
    std::string GetURL() override { return req_url; }
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

class ProfileSearchResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
    void Parse(const std::string& text) override;
};

/// GET "profile/{0}/{1}/history" with start, limit and order, added when executed.
class HistoryRequest : public KSUserRequest {
public:
    HistoryRequest(std::shared_ptr<KSUser> user, std::int64_t start, std::int64_t limit, SortOrder order,
                   std::string tag);
    std::int64_t start, limit;
    SortOrder order;
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

class HistoryResponse : public BaseResponse {
public:
    explicit HistoryResponse(std::shared_ptr<HistoryRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<HistoryRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::UserProfile
