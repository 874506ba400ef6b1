#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Leaderboards {

/// What the global and user board requests share: a type or a board id, and a page.
struct BoardQuery {
    std::optional<LBType> type;
    std::int64_t start = 0;
    std::int64_t limit = 100;
    std::optional<std::string> lb_id;
};

/// GET "leaderboards": a page of a global board.
class GlobalLBRequest : public BaseRequest {
public:
    GlobalLBRequest(BoardQuery query, std::string tag);
    BoardQuery query;
    std::string GetURL() override { return req_url; }
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

/// GET "leaderboards/user/{0}/{1}": the global board, the friends board and the own entry.
class UserLBRequest : public KSUserRequest {
public:
    UserLBRequest(std::shared_ptr<KSUser> owner, BoardQuery query, std::string tag);
    BoardQuery query;
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

/// GET "leaderboards/user/{0}/{1}/{2}/entry": the user's own entry on board {2}.
class UserLBEntryRequest : public KSUserRequest {
public:
    UserLBEntryRequest(std::shared_ptr<KSUser> user, std::string lb_id, std::string tag);
    std::string lb_id;
    std::string GetURL() override { return FillPath(req_url, {user->mode, user->id, lb_id}); }
    bool ProcessResponse(const std::string& text) override;
};

/// GET "leaderboards/user/{0}/{1}/{2}/nearby": the entries round the user and the top entries.
class UserLBNearbyEntriesRequest : public KSUserRequest {
public:
    UserLBNearbyEntriesRequest(std::shared_ptr<KSUser> owner, std::string lb_id, std::int64_t top_count,
                               std::int64_t limit, std::int64_t higher_count, std::int64_t lower_count,
                               std::string tag);
    std::string lb_id;
    std::int64_t top_count, limit, higher_count, lower_count;
    std::string GetURL() override { return FillPath(req_url, {user->mode, user->id, lb_id}); }
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

/// Reads every leaderboard reply; the request kind decides the members and the event.
class LeaderboardResponse : public BaseResponse {
public:
    enum class Kind { Global, User, Entry, Nearby };
    LeaderboardResponse(std::shared_ptr<BaseRequest> request, Kind kind, BoardQuery query,
                        std::shared_ptr<KSUser> user);
    void Parse(const std::string& text) override;

private:
    void Read();
    Kind m_kind;
    BoardQuery m_query;
    std::shared_ptr<KSUser> m_user;
};

}  // namespace Kestrune::Internal::Modules::Leaderboards
