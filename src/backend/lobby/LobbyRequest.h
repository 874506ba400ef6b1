#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/lobby/LobbyFilter.h"
#include "backend/social/KSFriend.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Lobby {

using TextMap = OrderedMap<std::string, std::string>;

/// GET "lobby/{0}/{1}": opponents compared with the user, and the user's friends.
class OppnSearchRequest : public KSUserRequest {
public:
    OppnSearchRequest(std::shared_ptr<KSUser> user, LobbyFilter filter, float delta, std::int32_t start,
                      std::int32_t limit, std::string tag);
    LobbyFilter filter;
    float delta;
    std::int32_t start;
    std::int32_t limit;
    bool ProcessResponse(const std::string& text) override;
};

/// GET "lobby/{0}/{1}/random": a small random set within the window. `valid` is false when a custom
/// query bears the name of a fixed field; such a request is never sent.
class RandomOppnSearchRequest : public KSUserRequest {
public:
    RandomOppnSearchRequest(std::shared_ptr<KSUser> user, LobbyFilter filter, float delta, float epsilon,
                            std::int32_t limit, bool exclude_friends, bool online_only,
                            TextMap custom_queries, std::string tag);
    LobbyFilter filter;
    float delta;
    float epsilon;
    std::int32_t limit;
    bool exclude_friends;
    bool online_only;
    TextMap custom_queries;
    bool valid = true;
    bool ProcessResponse(const std::string& text) override;
};

/// Reads the opponent and friend lists of lobby replies.
class BaseLobbyResponse : public BaseResponse {
public:
    BaseLobbyResponse(std::shared_ptr<KSUserRequest> request, LobbyFilter filter);
    std::shared_ptr<KSUser> user;
    LobbyFilter filter;

    /// A user entry: optional "mode" and "id", required "profile_scores", "is_bot", attributes.
    static std::shared_ptr<KSUser> ReadUser(const nlohmann::json& entry);
    /// A friend entry; without "mode" the searching user's mode.
    KSFriend ReadFriend(const nlohmann::json& entry) const;
};

class OppnSearchResponse : public BaseLobbyResponse {
public:
    explicit OppnSearchResponse(std::shared_ptr<OppnSearchRequest> request);
    float delta;
    std::int32_t start;
    std::int32_t limit;
    void Parse(const std::string& text) override;
};

class RandomOppnSearchResponse : public BaseLobbyResponse {
public:
    explicit RandomOppnSearchResponse(std::shared_ptr<RandomOppnSearchRequest> request);
    float delta;
    float epsilon;
    std::int32_t limit;
    bool exclude_friends;
    bool online_only;
    void Parse(const std::string& text) override;
};

/// The lobby's operations.
class Manager {
public:
    static void FindOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter = LobbyFilter::LEVEL,
                              float delta = 3.0f, std::int32_t start = 0, std::int32_t limit = 10,
                              const std::string& TAG = "");
    /// False, with nothing sent, when a custom query bears a fixed field's name.
    static bool FindRandomOpponents(const std::shared_ptr<KSUser>& user,
                                    LobbyFilter filter = LobbyFilter::LEVEL, float delta = 3.0f,
                                    float epsilon = 5.0f, std::int32_t limit = 5,
                                    bool exclude_friends = false, bool online_only = false,
                                    const TextMap& custom_queries = {}, const std::string& TAG = "");
};

}  // namespace Kestrune::Internal::Modules::Lobby
