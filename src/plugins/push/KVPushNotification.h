#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "plugins/push/PushNotificationData.h"

namespace KVPlugins {

/// Push and local notifications through the phone's notification classes: registration, permission,
/// the on/off state, the background flag, the remote night configuration, scheduling and cancelling
/// reminders, and the payloads of opened notifications. A component on the plug-in host's object.
class KVPushNotification : public engine::Behaviour {
public:
    static constexpr const char* ICON_SMALL_ANDROID = "kv_push_small_icon";
    static constexpr const char* ICON_LARGE_ANDROID = "kv_push_large_icon";
    static constexpr const char* PREF_KEY_NOIFICATION_STATE = "kv_notification_stat";
    static constexpr const char* CLASS_PUSH = "com.zivoriveveda.plugins.notification.KVPushNotification";
    static constexpr const char* CLASS_LOCAL = "com.zivoriveveda.plugins.notification.KVLocalNotification";
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* DEFAULT_CHANNEL = "ZivorivEveda";

    static inline engine::Event<std::string> onPushNotificationRegistration;
    static inline engine::Event<std::optional<std::vector<PushNotificationData>>> onNotificationOpened;

    static void AddScriptWithPluginManager();
    /// With the project configuration's game id and push address.
    static void RegisterForPushNotification();
    static void RegisterForPushNotification(const std::string& gameId, const std::string& url);
    static void RequestPermission(std::function<void(bool)> callback);
    static bool IsPermissionGranted();
    static void SetPushNotificationState(bool on);
    static bool IsPushNotificationEnabled();
    static void SetIsGameInBackground(bool inBackground);
    static void ClearAllNotifications();
    static void GetPendingPushData();
    static std::optional<std::vector<PushNotificationData>> GetDeveloperDataOfNotifications();
    static void UpdateNotificationConfigData();
    /// A delay below 1 ms is not scheduled.
    static void ScheduleLocalNotification(PushNotificationData data, std::int64_t delayMs,
                                          const std::optional<std::string>& picturePath = std::nullopt);
    static void CancelLocalNotification(int id);
    static std::optional<std::string> GetPushNotificationToken();
    static bool IsNotificationEnabled();

    /// The phone's answer to a registration, by name.
    void OnPushNotificationRegistration(std::string token);
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace KVPlugins
