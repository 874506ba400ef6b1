#include "backend/notifications/PushRequest.h"

#include <set>

#include "backend/notifications/NotificationsEvents.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Notifications {

using Events::Args;
using Raise = Events::Notifications;

RegisterDeviceRequest::RegisterDeviceRequest(std::shared_ptr<KSUser> who, std::string system,
                                             std::string device, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "notifications/push/{0}/{1}/register", std::move(who),
                    std::move(tag)),
      os(std::move(system)),
      device_id(std::move(device)) {
    AddField("os", os);
    AddField("device_id", device_id);
}

bool RegisterDeviceRequest::ProcessResponse(const std::string& text) {
    EnvelopeResponse(shared_from_this(), "OnDeviceRegistrationSucceeded", "OnDeviceRegistrationFailed")
        .Parse(text);
    return true;
}

UnregisterDeviceRequest::UnregisterDeviceRequest(std::shared_ptr<KSUser> who, std::string system,
                                                 std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "notifications/push/{0}/{1}/unregister", std::move(who),
                    std::move(tag)),
      os(std::move(system)) {
    AddField("os", os);
}

bool UnregisterDeviceRequest::ProcessResponse(const std::string& text) {
    EnvelopeResponse(shared_from_this(), "OnDeviceUnregistrationSucceeded", "OnDeviceUnregistrationFailed")
        .Parse(text);
    return true;
}

PostNotificationRequest::PostNotificationRequest(std::shared_ptr<KSUser> receiver, std::string text,
                                                 OrderedMap<std::string, std::string> custom,
                                                 std::optional<std::string> b, std::optional<std::string> s,
                                                 std::int32_t p, bool only, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "notifications/{0}/{1}/post", std::move(receiver), std::move(tag)),
      msg(std::move(text)),
      custom_data(std::move(custom)),
      badge(std::move(b)),
      sound(std::move(s)),
      push(p),
      push_only(only) {}

void PostNotificationRequest::Execute() {
    Fields customFields;
    std::set<std::string> seen;
    for (const auto& [key, value] : custom_data) {
        std::string name = key.rfind("custom:", 0) == 0 ? key : "custom:" + key;
        if (!seen.insert(name).second) {
            engine::Debug::LogError("PostNotificationRequest: two custom values go out as " + name +
                                    "; nothing sent");
            return;
        }
        customFields.emplace_back(std::move(name), value);
    }
    AddField("msg", msg);
    if (badge) AddField("badge", *badge);
    if (sound) AddField("sound", *sound);
    AddField("push", std::to_string(push));
    if (push_only) AddField("push_only", "1");
    for (auto& [name, value] : customFields) AddField(std::move(name), std::move(value));
    BaseRequest::Execute();
}

bool PostNotificationRequest::ProcessResponse(const std::string& text) {
    EnvelopeResponse(shared_from_this(), "OnPostNotificationSuccess", "OnPostNotificationFailed").Parse(text);
    return true;
}

EnvelopeResponse::EnvelopeResponse(std::shared_ptr<BaseRequest> request, const char* success,
                                   const char* failure)
    : BaseResponse(std::move(request)), m_success(success), m_failure(failure) {}

void EnvelopeResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, m_failure, [&] { Raise::RaiseEvent(m_success, Args(tag())); });
}

}  // namespace Kestrune::Internal::Modules::Notifications
