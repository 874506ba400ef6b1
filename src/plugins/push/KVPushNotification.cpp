#include "plugins/push/KVPushNotification.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/services/AndroidPermissionUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVPushNotification) {
    type.Method("OnPushNotificationRegistration", &KVPushNotification::OnPushNotificationRegistration);
}

namespace {
bool AndroidLike(Plateform p) {
    return p == Plateform::Android || p == Plateform::Amazon || p == Plateform::TIZEN;
}
/// A call into the push or local class with the application context first; failures are logged there.
template <class T = void>
T Call(const char* cls, const std::string& method, NativeArgs args = {}) {
    auto context = AndroidNativeManager::GetContextForAndroid();
    args.insert(args.begin(), context ? NativeValue(*context) : NativeValue());
    if constexpr (std::is_void_v<T>)
        AndroidNativeManager::CallStatic(cls, method, args);
    else
        return AndroidNativeManager::CallStatic<T>(cls, method, args);
}
}  // namespace

void KVPushNotification::AddScriptWithPluginManager() {
    auto* host = PluginsManager::_instance.get();
    if (!host) {
        Debug::Log("KVPluginManager is not setup properly");
        return;
    }
    if (!host->gameObject()->GetComponent<KVPushNotification>())
        host->gameObject()->AddComponent<KVPushNotification>();
}

void KVPushNotification::RegisterForPushNotification() {
    auto project = ProjectManager::GetInstance();
    RegisterForPushNotification(project ? project->GameId() : "",
                                project ? project->pushNotificationUrl : "");
}

void KVPushNotification::RegisterForPushNotification(const std::string& gameId, const std::string& url) {
    if (Debug::IsEditor()) return;
    SetPushNotificationState(true);
    auto project = ProjectManager::GetInstance();
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::TIZEN:
            RequestPermission([gameId, url, project](bool granted) {
                if (!granted) {
                    Debug::Log("Push Permission is not granted by user");
                    return;
                }
                Call(CLASS_PUSH, "registerForGCM", {project ? project->androidProjectId : "", gameId, url});
            });
            break;
        case Plateform::Amazon:
            Call(CLASS_PUSH, "registerForADM",
                 {PluginsManager::gameId, project ? project->pushNotificationUrl : ""});
            break;
        case Plateform::None:
            Debug::Log("No Plateform Selected in KV Plugins Manager");
            break;
        case Plateform::TVOS_IOS:
            Debug::Log("Not supported in this platform");
            break;
        case Plateform::IOS:
            break;
    }
    UpdateNotificationConfigData();
}

bool KVPushNotification::IsPermissionGranted() {
    return AndroidPermissionUtil::IsPermissionGranted(PERMISSION);
}

void KVPushNotification::RequestPermission(std::function<void(bool)> callback) {
    if (IsPermissionGranted()) {
        if (callback) callback(true);
        return;
    }
    AndroidPermissionUtil::RequestSelectiveAndroidPermission(
        "Test", "Test", PERMISSION, [callback](const std::optional<std::vector<PermissionData>>&) {
            if (callback) callback(IsPermissionGranted());
        });
}

void KVPushNotification::SetPushNotificationState(bool on) {
    if (Debug::IsEditor()) return;
    const auto platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::IOS) {
        KVPlayerPref::SetBool(PREF_KEY_NOIFICATION_STATE, on);
        return;  // the host's iOS step does nothing
    }
    if (platform == Plateform::Android) Call(CLASS_PUSH, "setPushNotificationState", {on});
}

bool KVPushNotification::IsPushNotificationEnabled() {
    if (Debug::IsEditor()) return false;
    const auto platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::IOS) return KVPlayerPref::GetBool(PREF_KEY_NOIFICATION_STATE, false);
    if (platform == Plateform::Android) return Call<bool>(CLASS_PUSH, "isNotificationEnabled");
    return false;
}

void KVPushNotification::SetIsGameInBackground(bool inBackground) {
    try {
        Call(CLASS_PUSH, "setIsGameInBackground", {inBackground});
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void KVPushNotification::ClearAllNotifications() {
    if (!AndroidLike(DeviceInfoManager::GetPlatform())) return;
    try {
        Call(CLASS_PUSH, "clearNotifications");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void KVPushNotification::GetPendingPushData() {
    if (onNotificationOpened.empty()) return;
    onNotificationOpened.Raise(GetDeveloperDataOfNotifications());
}

std::optional<std::vector<PushNotificationData>> KVPushNotification::GetDeveloperDataOfNotifications() {
    const auto platform = DeviceInfoManager::GetPlatform();
    if (Debug::IsEditor() || platform == Plateform::IOS || platform == Plateform::TVOS_IOS)
        return std::nullopt;
    const auto text = Call<std::optional<std::string>>(CLASS_PUSH, "getSavedPushPayloadData");
    Debug::Log("NotificationData from Native: " + text.value_or(""));
    return PushNotificationData::ParseJson(text);
}

void KVPushNotification::UpdateNotificationConfigData() {
    if (Debug::IsEditor()) return;
    auto text = PluginsManager::GetVariableValue("kv_night_push_config_data");
    Debug::Log("kv_night_push_config_data: " + (text && !text->empty() ? *text : std::string("null")));
    if (!text || text->empty()) return;
    text->erase(std::remove(text->begin(), text->end(), '\\'), text->end());
    Debug::Log("kv_night_push_config_data without backslashes: " + *text);
    if (AndroidLike(DeviceInfoManager::GetPlatform()))
        Call(CLASS_PUSH, "updateNotificationConfigData", {*text});
}

void KVPushNotification::ScheduleLocalNotification(PushNotificationData data, std::int64_t delayMs,
                                                   const std::optional<std::string>& picturePath) {
    if (delayMs < 1) {
        Debug::LogFormat("Not scheduling Local Notification, timeInMillis <= 0, timeInMillis:{0}",
                         {static_cast<long long>(delayMs)});
        return;
    }
    const auto platform = DeviceInfoManager::GetPlatform();
    std::optional<std::string> picture = picturePath;
    if (platform != Plateform::Android && picturePath)
        picture = engine::Application::streamingAssetsPath() + "/" + *picturePath;
    if (!data.channelName || data.channelName->empty()) data.channelName = DEFAULT_CHANNEL;
    if (AndroidLike(platform)) {
        Call(CLASS_LOCAL, "scheduleLocalNotification",
             {data.ToJsonString(), delayMs, picture ? NativeValue(*picture) : NativeValue()});
    } else if (platform != Plateform::IOS) {
        Debug::Log("Message Notification not supported on this plateform");
    }
}

void KVPushNotification::CancelLocalNotification(int id) {
    Call(CLASS_LOCAL, "cancelLocalNotification", {id});
}

std::optional<std::string> KVPushNotification::GetPushNotificationToken() {
    return Call<std::optional<std::string>>(CLASS_PUSH, "getPushNotificationToken");
}

bool KVPushNotification::IsNotificationEnabled() {
    Debug::Log("This Flag is not valid for this platform");
    return false;
}

void KVPushNotification::OnPushNotificationRegistration(std::string token) {
    if (token.empty())
        Debug::Log("Registration Failed");
    else
        Debug::Log("Registration Succeed");  // the token identifies the device: never logged
    if (onPushNotificationRegistration.empty()) {
        Debug::Log("onPushNotificationRegistration is Null");
        return;
    }
    onPushNotificationRegistration.Raise(token);
}

void KVPushNotification::Awake() {
    Debug::Log("KVPushNotification->>Created, reading pending push data");
    GetPendingPushData();
}

void KVPushNotification::OnApplicationPause(bool paused) {
    if (Debug::IsEditor()) return;
    if (!paused) {
        ClearAllNotifications();
        GetPendingPushData();
    }
    SetIsGameInBackground(paused);
}

void KVPushNotification::OnApplicationQuit() {
    SetIsGameInBackground(true);
}

}  // namespace KVPlugins
