#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Kestrune {
class KSUser;
}

namespace Kestrune::Internal::Modules::Notifications {

/// The notification loop and the push registration. Only one loop is live: every start begins a new
/// generation and ends the one before; a stop ends the live loop at once.
class Manager {
public:
    static bool isDone;

    static void StartNotificationLoop(const std::shared_ptr<KSUser>& user, bool onetime = false,
                                      const std::string& tag = "");
    static void StopNotificationLoop();
    static void RegisterDeviceForPushNotifications(const std::shared_ptr<KSUser>& user, const std::string& os,
                                                   const std::string& device_id, const std::string& tag = "");
    static void UnregisterDeviceFromPushNotifications(const std::shared_ptr<KSUser>& user,
                                                      const std::string& os, const std::string& tag = "");
    static void ResetForTests();

private:
    static engine::Routine MainLoop(bool onetime, std::string tag, std::uint64_t generation);
    static std::uint64_t s_generation;
    static engine::Coroutine s_live;
};

}  // namespace Kestrune::Internal::Modules::Notifications
