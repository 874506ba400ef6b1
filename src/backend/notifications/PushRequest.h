#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Notifications {

/// POST "notifications/push/{0}/{1}/register" with "os" and "device_id".
class RegisterDeviceRequest : public KSUserRequest {
public:
    RegisterDeviceRequest(std::shared_ptr<KSUser> user, std::string os, std::string device_id,
                          std::string tag);
    std::string os;
    std::string device_id;
    bool ProcessResponse(const std::string& text) override;
};

/// POST "notifications/push/{0}/{1}/unregister" with "os".
class UnregisterDeviceRequest : public KSUserRequest {
public:
    UnregisterDeviceRequest(std::shared_ptr<KSUser> user, std::string os, std::string tag);
    std::string os;
    bool ProcessResponse(const std::string& text) override;
};

/// POST "notifications/{0}/{1}/post" to the receiver; the fields are added when executed, and a post whose
/// custom keys collide once prefixed is refused then, with nothing sent.
class PostNotificationRequest : public KSUserRequest {
public:
    PostNotificationRequest(std::shared_ptr<KSUser> receiver, std::string msg,
                            OrderedMap<std::string, std::string> custom_data,
                            std::optional<std::string> badge, std::optional<std::string> sound,
                            std::int32_t push, bool push_only, std::string tag);
    std::string msg;
    OrderedMap<std::string, std::string> custom_data;
    std::optional<std::string> badge;
    std::optional<std::string> sound;
    std::int32_t push;
    bool push_only;
    void Execute() override;
    bool ProcessResponse(const std::string& text) override;
};

/// A reply read for its envelope only.
class EnvelopeResponse : public BaseResponse {
public:
    EnvelopeResponse(std::shared_ptr<BaseRequest> request, const char* success, const char* failure);
    void Parse(const std::string& text) override;

private:
    const char* m_success;
    const char* m_failure;
};

}  // namespace Kestrune::Internal::Modules::Notifications
