#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/notifications/KSNotificationMessage.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Notifications {

/// GET "notifications/{0}/{1}" with "limit": one poll of the user's queue.
class NotificationRequest : public KSUserRequest {
public:
    NotificationRequest(std::shared_ptr<KSUser> user, std::int32_t limit, std::string tag);
    std::int32_t limit;
    bool ProcessResponse(const std::string& text) override;
};

class NotificationResponse : public BaseResponse {
public:
    explicit NotificationResponse(std::shared_ptr<NotificationRequest> request);
    void Parse(const std::string& text) override;

    /// One message up to its kind and record. A message that fails to read is logged and keeps what was
    /// read before the failure.
    static std::shared_ptr<KSNotificationMessage> parse_one_msg(const std::shared_ptr<KSUser>& receiver,
                                                                const nlohmann::json& msg);
    /// A user from a block with "mode" and "id"; empty when the block cannot be read.
    static std::shared_ptr<KSUser> parse_oppn(const nlohmann::json& block);

private:
    std::shared_ptr<NotificationRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::Notifications
