#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace services {

/// A handle to an object of the phone's runtime (the activity); only its name is kept here.
struct JavaObject {
    std::string name;
    bool operator==(const JavaObject&) const = default;
};

/// An argument or result of a call into the phone's classes.
using NativeValue =
    std::variant<std::monostate, JavaObject, std::string, int, bool, std::vector<std::int8_t>, std::int64_t>;

/// One call the game made, as recorded.
struct NativeCall {
    std::string className;
    std::string method;
    std::vector<NativeValue> args;
};

/// The desktop stand-in for the phone side of the maker's plug-ins: it answers the static calls the
/// game makes into the phone's classes as a device would (every permission granted unless a test says
/// otherwise), records every call, writes native log lines to the engine log, and sends its later
/// answers as engine messages to named scene objects, at the start of the next frame.
class AndroidDevice {
public:
    static constexpr const char* kPlayerClass = "com.hovren.engine.EnginePlayerActivity";
    static constexpr const char* kUtilClass = "com.zivoriveveda.plugins.utilities.Util";
    static constexpr const char* kDeviceUtilityClass = "com.zivoriveveda.plugins.utilities.DeviceUtility";
    static constexpr const char* kPermissionManagerClass =
        "com.zivoriveveda.plugins.permission.PermissionManager";
    static constexpr const char* kPermissionUtilClass = "com.zivoriveveda.plugins.utilities.PermissionUtil";
    static constexpr const char* kFuseLocationServiceClass =
        "com.zivoriveveda.plugins.location.KVFuseLocationService";
    static constexpr const char* kBackgroundImageClass =
        "com.zivoriveveda.plugins.bgimageruntar.RuntarBGImageManager";
    static constexpr const char* kPushNotificationClass =
        "com.zivoriveveda.plugins.notification.KVPushNotification";
    static constexpr const char* kLocalNotificationClass =
        "com.zivoriveveda.plugins.notification.KVLocalNotification";
    static constexpr const char* kPreferenceManagerClass = "android.preference.PreferenceManager";
    /// Immersive full screen: "onInitImmersive" with the activity hides the system bars.
    static constexpr const char* kImmersiveModeClass = "com.zivoriveveda.plugins.immersive.ImmersiveMode";
    /// Calls on a shared-preferences object: the object is the first argument.
    static constexpr const char* kSharedPreferencesClass = "android.content.SharedPreferences";
    /// The file in the data folder that keeps the device id ("desktop-" and 16 hex digits, from the
    /// machine and the folder's path), made on first asking: each data folder is a device of its own.
    static constexpr const char* kDeviceIdFile = "device_id";
    /// The token the push classes answer a registration with.
    static constexpr const char* kPushToken = "desktop-push-token";

    /// A local notification waiting on the device.
    struct ScheduledNotification {
        std::string json;          ///< the notification record as handed over
        std::int64_t delayMs = 0;  ///< from the moment it was scheduled
        std::optional<std::string> picturePath;
    };

    struct Outcome {
        bool ok = false;    ///< false: no such class or method, or the arguments do not match
        NativeValue value;  ///< the answer
        std::string error;  ///< why it failed
    };

    /// A static call by class and method name.
    static Outcome CallStatic(const std::string& className, const std::string& method,
                              const std::vector<NativeValue>& args);
    /// A static object field ("currentActivity" of the player class).
    static Outcome GetStatic(const std::string& className, const std::string& field);
    /// Whether a class handle can be made for the name.
    static bool HasClass(const std::string& className);

    // ---- staging, for tests and the executable ----
    static void SetPermissionGranted(const std::string& permission, bool granted);
    static void SetCanAskPermission(const std::string& permission, bool canAsk);
    static void SetPermissionInManifest(const std::string& permission, bool declared);
    static void SetPermissionRequired(const std::string& permission, bool required);
    /// Text sent back for the start-up request; default "StartGameFromAndroid".
    static void SetStartupAnswer(const std::string& text);
    /// getAndroidId, ...: overrides the folder's device id and the other defaults.
    static void SetDeviceFact(const std::string& method, std::optional<std::string> value);
    static void SetAppDataDir(const std::string& dir);           ///< default: the engine's data folder
    static void SetExternalStoragePath(const std::string& dir);  ///< default: <data folder>/external
    static void SetAssetFolder(const std::string& dir);          ///< default: the built-in content folder
    static void RemoveClass(const std::string& className);       ///< the class is then missing
    /// A text of the app's default shared preferences (as a consent form leaves it); nothing removes it.
    static void SetDefaultSharedPreference(const std::string& key, std::optional<std::string> value);
    /// Where answers go; default: engine SendMessage to the object found by name, at the next frame.
    using MessageSink =
        std::function<void(const std::string& object, const std::string& method, const std::string& text)>;
    static void SetMessageSink(MessageSink sink);
    /// Delivers queued answers now (the frame hook calls it).
    static void DeliverMessages();

    /// Whether the background picture has been handed over with bytes, and whether it is on show.
    static bool IsBackgroundImageInitialized();
    static bool IsBackgroundImageShown();

    /// Local notifications scheduled and not cancelled, by id.
    static std::map<int, ScheduledNotification> ScheduledNotifications();
    /// The payloads of opened notifications the push class hands back (JSON array text).
    static void SetSavedPushPayload(std::optional<std::string> json);
    /// The push class's state: notifications on, the game in the background, the night configuration.
    static bool PushNotificationsEnabled();
    static bool GameInBackground();
    static std::string PushConfigData();

    static std::vector<NativeCall> Calls();
    static int CountCalls(const std::string& method);
    static void Reset();
};

}  // namespace services
