#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Chat {

/// GET "chat/user/{0}/{1}/join" with one "sess_id" field per session id that is not empty.
class ChatJoinRequest : public KSUserRequest {
public:
    ChatJoinRequest(std::shared_ptr<KSUser> user, std::optional<std::vector<std::string>> sess_ids,
                    std::string tag);
    std::optional<std::vector<std::string>> sess_ids;
    bool ProcessResponse(const std::string& text) override;
};

class ChatJoinResponse : public BaseResponse {
public:
    explicit ChatJoinResponse(std::shared_ptr<ChatJoinRequest> request);
    std::shared_ptr<KSUser> user;
    std::optional<std::vector<std::string>> sess_ids;
    void Parse(const std::string& text) override;
};

}  // namespace Kestrune::Internal::Modules::Chat
