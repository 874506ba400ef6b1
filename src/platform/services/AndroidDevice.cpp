/*
 * Answers the game's calls into Android Java classes on a desktop. CallStatic records the call,
 * checks that the class exists and passes it to the helper for that class, which matches method
 * name and argument types and returns a value or a Java-style error text. All state sits in one
 * Device behind a mutex: the public methods lock it, and the helpers rely on that lock being held.
 * Answers that a phone gives through a callback are queued in pending and sent by DeliverMessages
 * at the start of a frame.
 */
#include "services/AndroidDevice.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHelpers.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace fs = std::filesystem;

namespace services {
namespace {

// The defaults also answer for a permission nobody has staged, since looking one up in the map
// creates it: granted, askable, in the manifest and not required.
struct PermissionState {
    bool granted = true;
    bool canAsk = true;
    bool inManifest = true;
    bool required = false;
};

// A callback on its way to the game: the scene object's name, the method to call on it and the
// text passed.
struct Message {
    std::string object, method, text;
};

struct Device {
    // Not recursive, so code holding it must not call a public method that locks it again.
    std::mutex mutex;
    std::vector<NativeCall> calls;
    std::map<std::string, PermissionState> permissions;
    std::string startupAnswer = "StartGameFromAndroid";
    // Staged answers by device utility method name. An entry without a value makes the call
    // succeed with null, which differs from having no entry.
    std::map<std::string, std::optional<std::string>> facts;
    // An empty path means the application's own folder is used; see DataDir, ExternalDir and
    // AssetDir.
    std::string appDataDir, externalDir, assetDir;
    // Known classes that are treated as missing until Reset.
    std::set<std::string> removed;
    std::vector<Message> pending;
    AndroidDevice::MessageSink sink;
    bool bgImageInitialized = false;
    bool bgImageShown = false;
    // Keyed by the reminder's "pnid", so scheduling the same id again replaces the earlier one.
    std::map<int, AndroidDevice::ScheduledNotification> notifications;
    std::optional<std::string> pushPayload;
    bool pushEnabled = false;
    bool inBackground = false;
    std::string pushConfig;
    std::map<std::string, std::string> sharedPrefs;
};

Device& D() {
    // The device and its two world hooks are created together on first use. From then on messages
    // go out at each frame start, and a world reset also resets the device.
    static Device d;
    static const engine::WorldHook hook(engine::World::Phase::FrameStart,
                                        [] { AndroidDevice::DeliverMessages(); });
    static const engine::WorldHook second(engine::World::Phase::Reset, [] { AndroidDevice::Reset(); });
    return d;
}

// A new class needs an entry here and a branch in CallStatic. The player class has only the entry:
// it serves GetStatic, and static calls on it end in NoSuchMethodError.
const std::set<std::string>& KnownClasses() {
    static const std::set<std::string> known = {AndroidDevice::kPlayerClass,
                                                AndroidDevice::kUtilClass,
                                                AndroidDevice::kDeviceUtilityClass,
                                                AndroidDevice::kPermissionManagerClass,
                                                AndroidDevice::kPermissionUtilClass,
                                                AndroidDevice::kFuseLocationServiceClass,
                                                AndroidDevice::kBackgroundImageClass,
                                                AndroidDevice::kPushNotificationClass,
                                                AndroidDevice::kLocalNotificationClass,
                                                AndroidDevice::kPreferenceManagerClass,
                                                AndroidDevice::kSharedPreferencesClass,
                                                AndroidDevice::kImmersiveModeClass};
    return known;
}

// Yields an empty text when the argument is missing or isn't a string, so callers check the types
// with ArgsMatch first where that matters.
std::string ArgText(const std::vector<NativeValue>& args, size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

// Plays the part of a Java method signature: both the count and the type of each argument must
// fit. For {kObj, kText, kInt}, an object, a text and an int pass, but a 64-bit number in third
// place has index 6 instead of 3 and fails.
bool ArgsMatch(const std::vector<NativeValue>& args, std::initializer_list<size_t> kinds) {
    if (args.size() != kinds.size()) return false;
    size_t i = 0;
    for (size_t k : kinds)
        if (args[i++].index() != k) return false;
    return true;
}

// These are the positions of the types inside the NativeValue variant, compared with index() in
// ArgsMatch. Reordering the variant means changing them as well.
constexpr size_t kNull = 0, kObj = 1, kText = 2, kInt = 3, kBool = 4, kBytes = 5, kLong = 6;

std::string DataDir(const Device& d) {
    return d.appDataDir.empty() ? engine::Application::persistentDataPath() : d.appDataDir;
}
std::string ExternalDir(const Device& d) {
    return d.externalDir.empty() ? engine::Application::persistentDataPath() + "/external" : d.externalDir;
}
std::string AssetDir(const Device& d) {
    return d.assetDir.empty() ? engine::Application::streamingAssetsPath() : d.assetDir;
}

// No value means the file couldn't be opened; an empty file gives an empty string. Binary mode
// keeps the bytes unchanged.
std::optional<std::string> ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using Outcome = AndroidDevice::Outcome;

// Called without an argument it means success with a null result, as for a void method.
Outcome Ok(NativeValue v = {}) {
    return Outcome{true, std::move(v), {}};
}
Outcome Fail(const std::string& why) {
    return Outcome{false, {}, why};
}

// A known method with the wrong arguments falls through to the same NoSuchMethodError as an
// unknown one, as a failed signature lookup in Java would.
Outcome CallUtil(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    if (m == "getAppDataDir" && ArgsMatch(a, {kObj})) return Ok(DataDir(d));
    if (m == "getExternalStoragePath" && ArgsMatch(a, {kObj})) return Ok(ExternalDir(d));
    if (m == "showToast" && ArgsMatch(a, {kObj, kText, kInt})) return Ok();
    if (m == "setContext" && ArgsMatch(a, {kObj})) return Ok();
    if (m == "readFileBytesFromAssetFolder" && ArgsMatch(a, {kObj, kText})) {
        auto text = ReadWhole(fs::path(AssetDir(d)) / ArgText(a, 1));
        // A missing asset is a null result, not a failed call, so the caller can tell it from an
        // unknown method.
        if (!text) return Ok();
        return Ok(std::vector<std::int8_t>(text->begin(), text->end()));
    }
    if (m == "isFileExistsInAssetFolder" && ArgsMatch(a, {kObj, kText, kText})) {
        fs::path p = fs::path(AssetDir(d)) / ArgText(a, 1) / ArgText(a, 2);
        // With the error code, a path that can't be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        return Ok(fs::is_regular_file(p, ec));
    }
    if (m == "readFileFromExternalStorage" && ArgsMatch(a, {kObj, kText})) {
        auto text = ReadWhole(fs::path(ExternalDir(d)) / ArgText(a, 1));
        return text ? Ok(*text) : Ok();
    }
    if (m == "isPermissionGranted" && ArgsMatch(a, {kObj, kText}))
        return Ok(d.permissions[ArgText(a, 1)].granted);
    if (m == "setInfoForPermissionCallback" && ArgsMatch(a, {kText, kText})) return Ok();
    // Accepted without queueing an answer; only the permission manager class sends messages back.
    if (m == "requestForPermission" && ArgsMatch(a, {kObj, kText, kText, kText, kText, kText})) return Ok();
    if (m == "cancelPermissionDialog" && a.empty()) return Ok();
    if (m == "openAppSettings" && ArgsMatch(a, {kObj})) return Ok();
    return Fail("NoSuchMethodError: " + m);
}

// Accepts exactly what FolderDeviceId writes: "desktop-" and 16 lowercase hex digits, 24
// characters in all. A damaged or foreign file is thereby rejected.
bool IsDeviceId(const std::string& id) {
    constexpr std::string_view prefix = "desktop-";
    if (id.size() != prefix.size() + 16 || id.compare(0, prefix.size(), prefix) != 0) return false;
    // The casts matter because the character tests are undefined for negative char values.
    for (std::size_t i = prefix.size(); i < id.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(id[i])) ||
            std::isupper(static_cast<unsigned char>(id[i])))
            return false;
    return true;
}

/// This machine's identity: the system's machine id, else the host name.
std::string MachineIdentity() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (auto text = ReadWhole(file); text && !text->empty()) return *text;
    // Zero-filled and one byte longer than the length passed on, so the name ends in a zero even
    // when it is cut short.
    char host[256] = {};
    return gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string("desktop");
}

// A phone keeps one id for its life; here each data folder is a device of its own, so two profiles on one
// machine never find each other's sign-ins. The id follows from the machine and the folder's path, so a
// fresh folder at the same path is the same device again (runs of one seed repeat), and it is kept in the
// folder on first asking.
std::string FolderDeviceId(const Device& d) {
    // Different spellings of a path, such as "data" and "data/../data", must hash to the same id.
    // Symbolic links aren't resolved, so a linked folder counts as another one.
    const fs::path folder = fs::absolute(fs::path(DataDir(d))).lexically_normal();
    const fs::path file = folder / AndroidDevice::kDeviceIdFile;
    if (auto kept = ReadWhole(file)) {
        // The file ends with the newline written below, which has to go before the length check.
        if (const std::string id = engine::TextHelpers::TrimEnd(*kept, engine::TextHelpers::kWhiteSpace);
            IsDeviceId(id))
            return id;
        engine::Debug::LogWarning("AndroidDevice: " + file.string() +
                                  " holds no device id; making a new one");
    }
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    // The newline keeps machine and folder apart in the hashed text. The multiplication is meant
    // to wrap around at 64 bits.
    for (unsigned char c : MachineIdentity() + '\n' + folder.string()) hash = (hash ^ c) * 1099511628211ull;
    char id[32];
    // Padding to 16 digits keeps the length fixed, so a small hash still passes IsDeviceId. The
    // text needs 25 bytes with its ending zero, which fits the buffer.
    std::snprintf(id, sizeof id, "desktop-%016llx", static_cast<unsigned long long>(hash));
    // An error here isn't reported on its own: the write then fails too, and that gives the
    // warning.
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << id << '\n';
    // The id is still returned when it can't be stored. The next call computes the same one from
    // the same machine and folder.
    if (!out) engine::Debug::LogWarning("AndroidDevice: cannot keep the device id in " + file.string());
    return id;
}

// Looks for an answer in a fixed order: a staged fact, then the application's or folder's own
// value, then the table.
Outcome CallDeviceUtility(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    // The keys define which methods exist. Only getAdvertiserId is answered with its table value;
    // the other three have their own branch below.
    static const std::map<std::string, std::string> defaults = {
        {"getAndroidId", ""},
        {"getBundleIdentifier", ""},
        {"getAdvertiserId", "00000000-0000-0000-0000-000000000000"},
        {"getBuildVersion", ""},
    };
    auto def = defaults.find(m);
    if (def == defaults.end() || !ArgsMatch(a, {kObj})) return Fail("NoSuchMethodError: " + m);
    // Comes first so that a staged fact also overrides the real identifier, version and device id.
    if (auto it = d.facts.find(m); it != d.facts.end()) return it->second ? Ok(*it->second) : Ok();
    if (m == "getBundleIdentifier") return Ok(engine::Application::identifier());
    if (m == "getBuildVersion") return Ok(engine::Application::version());
    if (m == "getAndroidId") return Ok(FolderDeviceId(d));
    return Ok(def->second);
}

Outcome CallPermissionManager(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    if (m == "askPermissions" && ArgsMatch(a, {kObj})) {
        // The call returns at once and the answer follows as a message, so the game has to wait
        // for its callback.
        d.pending.push_back(
            {"KVPermissionPluginObject", "OnAllRequiredPermissionGrantedCallback", d.startupAnswer});
        return Ok();
    }
    if (m == "isAllRequiredPermissionsGranted" && ArgsMatch(a, {kObj})) {
        // Optional permissions don't count, and with none marked as required the answer is true.
        for (auto& [name, p] : d.permissions)
            if (p.required && !p.granted) return Ok(false);
        return Ok(true);
    }
    // Sends the same message as askPermissions; the text and flag arguments don't change the
    // answer.
    if (m == "askOnlyOptionalPermissions" && ArgsMatch(a, {kObj, kText, kBool})) {
        d.pending.push_back(
            {"KVPermissionPluginObject", "OnAllRequiredPermissionGrantedCallback", d.startupAnswer});
        return Ok();
    }
    if (m == "askSelectivePermission" && ArgsMatch(a, {kObj, kText, kText, kText, kText, kText})) {
        // The permission is the last argument, while arguments 1 and 2 name the object and method
        // that receive the answer. Asking never changes whether it is granted.
        const std::string name = ArgText(a, 5);
        auto& p = d.permissions[name];
        // The answer is a JSON array even for a single permission.
        nlohmann::json answer = nlohmann::json::array();
        // Keeps what follows the last dot: "android.permission.CAMERA" gives "CAMERA". Without a
        // dot, rfind returns npos, adding 1 wraps to 0, and the whole name is used.
        answer.push_back({{"displayableName", name.substr(name.rfind('.') + 1)},
                          {"name", name},
                          {"hasAskedAlready", true},
                          {"isRequired", p.required},
                          {"canShowRationalDialog", !p.granted && p.canAsk}});
        d.pending.push_back({ArgText(a, 1), ArgText(a, 2), answer.dump()});
        return Ok();
    }
    if (m == "isPermissionExistInManifest" && ArgsMatch(a, {kObj, kText}))
        return Ok(d.permissions[ArgText(a, 1)].inManifest);
    if (m == "canAskPermission" && ArgsMatch(a, {kObj, kText}))
        return Ok(d.permissions[ArgText(a, 1)].canAsk);
    return Fail("NoSuchMethodError: " + m);
}

Outcome CallPermissionUtil(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    // Both questions get the same answer from the staged canAsk flag.
    if ((m == "canAskForPermission" || m == "canAskPermissionRational") && ArgsMatch(a, {kObj, kText}))
        return Ok(d.permissions[ArgText(a, 1)].canAsk);
    // Accepted, but nothing is queued and no permission changes.
    if (m == "askForPermission" && ArgsMatch(a, {kObj, kText})) return Ok();
    return Fail("NoSuchMethodError: " + m);
}

// Location updates start; no location reaches the game from them in this build.
Outcome CallFuseLocationService(const std::string& m, const std::vector<NativeValue>& a) {
    if (m == "startLocationUpdates" && ArgsMatch(a, {kObj})) return Ok();
    return Fail("NoSuchMethodError: " + m);
}

// The picture shown over or under the engine's view; without bytes there is nothing to show.
Outcome CallBackgroundImage(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    if (m == "isImageAlreadyInitialized" && a.empty()) return Ok(d.bgImageInitialized);
    if (m == "initializeBackgroundImage" && ArgsMatch(a, {kObj, kBytes})) {
        // An empty byte array makes the image count as not initialized again.
        d.bgImageInitialized = !std::get<std::vector<std::int8_t>>(a[1]).empty();
        return Ok();
    }
    if (m == "showBackgroudImage" && ArgsMatch(a, {kObj})) {
        // Showing before a picture was given leaves it hidden, and giving one later doesn't show
        // it; the game must call show again.
        d.bgImageShown = d.bgImageInitialized;
        return Ok();
    }
    if (m == "hideBackgroudImage" && ArgsMatch(a, {kObj})) {
        d.bgImageShown = false;
        return Ok();
    }
    return Fail("NoSuchMethodError: " + m);
}

// Push registration answers with a token, as a message to the plug-in host's object.
Outcome CallPushNotification(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    if ((m == "registerForGCM" && ArgsMatch(a, {kObj, kText, kText, kText})) ||
        (m == "registerForADM" && ArgsMatch(a, {kObj, kText, kText}))) {
        // Both services get the same token. Registering doesn't turn notifications on; only
        // setPushNotificationState does.
        d.pending.push_back({"KVPluginManager", "OnPushNotificationRegistration", AndroidDevice::kPushToken});
        return Ok();
    }
    if (m == "setPushNotificationState" && ArgsMatch(a, {kObj, kBool})) {
        d.pushEnabled = std::get<bool>(a[1]);
        return Ok();
    }
    if (m == "isNotificationEnabled" && ArgsMatch(a, {kObj})) return Ok(d.pushEnabled);
    if (m == "setIsGameInBackground" && ArgsMatch(a, {kObj, kBool})) {
        d.inBackground = std::get<bool>(a[1]);
        return Ok();
    }
    if (m == "clearNotifications" && ArgsMatch(a, {kObj})) return Ok();
    // Reading the payload doesn't clear it, so it is returned again until it is staged anew or
    // reset.
    if (m == "getSavedPushPayloadData" && ArgsMatch(a, {kObj}))
        return d.pushPayload ? Ok(*d.pushPayload) : Ok();
    if (m == "updateNotificationConfigData" && ArgsMatch(a, {kObj, kText})) {
        d.pushConfig = ArgText(a, 1);
        return Ok();
    }
    if (m == "getPushNotificationToken" && ArgsMatch(a, {kObj}))
        return Ok(std::string(AndroidDevice::kPushToken));
    return Fail("NoSuchMethodError: " + m);
}

// Local reminders wait on the device; each one scheduled is printed, as the device would show it later.
Outcome CallLocalNotification(Device& d, const std::string& m, const std::vector<NativeValue>& a) {
    // The picture path is a text or null. Each form is matched by itself, because a null argument
    // has another variant index.
    const bool withPicture = ArgsMatch(a, {kObj, kText, kLong, kText});
    if (m == "scheduleLocalNotification" && (withPicture || ArgsMatch(a, {kObj, kText, kLong, kNull}))) {
        AndroidDevice::ScheduledNotification n;
        n.json = ArgText(a, 1);
        // ArgsMatch has already confirmed the 64-bit type, so this get can't throw.
        n.delayMs = std::get<std::int64_t>(a[2]);
        if (withPicture) n.picturePath = ArgText(a, 3);
        int id = 0;
        std::string title;
        // Malformed JSON or a field of the wrong type throws, and the call fails before anything
        // is stored. A missing "pnid" counts as 0, so reminders without one replace each other.
        try {
            const auto j = nlohmann::json::parse(n.json);
            id = j.value("pnid", 0);
            title = j.value("title", "");
        } catch (const std::exception&) {
            return Fail("JSONException: " + n.json);
        }
        // Whole seconds, rounded down: 1500 ms is printed as 1 s.
        engine::Debug::Log("reminder " + std::to_string(id) + " scheduled in " +
                           std::to_string(n.delayMs / 1000) + " s: " + title);
        // Moved only now, as the log line above still reads the delay.
        d.notifications[id] = std::move(n);
        return Ok();
    }
    if (m == "cancelLocalNotification" && ArgsMatch(a, {kObj, kInt})) {
        // Cancelling an id that isn't scheduled does nothing and still succeeds.
        d.notifications.erase(std::get<int>(a[1]));
        return Ok();
    }
    return Fail("NoSuchMethodError: " + m);
}

// The app's default shared preferences; calls on the preferences object take it as their first argument.
Outcome CallPreferences(Device& d, const std::string& cls, const std::string& m,
                        const std::vector<NativeValue>& a) {
    // The returned object is a handle known only by its name; getString below accepts no other
    // object.
    if (cls == AndroidDevice::kPreferenceManagerClass && m == "getDefaultSharedPreferences" &&
        ArgsMatch(a, {kObj}))
        return Ok(JavaObject{"defaultSharedPreferences"});
    if (cls == AndroidDevice::kSharedPreferencesClass && m == "getString" &&
        ArgsMatch(a, {kObj, kText, kText}) && std::get<JavaObject>(a[0]).name == "defaultSharedPreferences") {
        auto it = d.sharedPrefs.find(std::get<std::string>(a[1]));
        // A key that isn't stored yields the caller's own default, the third argument.
        return Ok(it == d.sharedPrefs.end() ? std::get<std::string>(a[2]) : it->second);
    }
    return Fail("NoSuchMethodError: " + m);
}

}  // namespace

// Applies the same test as CallStatic, so a class reported here won't end in
// ClassNotFoundException.
bool AndroidDevice::HasClass(const std::string& className) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return KnownClasses().count(className) && !d.removed.count(className);
}

AndroidDevice::Outcome AndroidDevice::CallStatic(const std::string& className, const std::string& method,
                                                 const std::vector<NativeValue>& args) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    // Recorded before any check, so calls to missing classes or methods show up in Calls and
    // CountCalls too.
    d.calls.push_back({className, method, args});
    if (!KnownClasses().count(className) || d.removed.count(className))
        return Fail("ClassNotFoundException: " + className);
    if (className == kUtilClass) return CallUtil(d, method, args);
    if (className == kDeviceUtilityClass) return CallDeviceUtility(d, method, args);
    if (className == kPermissionManagerClass) return CallPermissionManager(d, method, args);
    if (className == kPermissionUtilClass) return CallPermissionUtil(d, method, args);
    if (className == kFuseLocationServiceClass) return CallFuseLocationService(method, args);
    if (className == kBackgroundImageClass) return CallBackgroundImage(d, method, args);
    if (className == kPushNotificationClass) return CallPushNotification(d, method, args);
    if (className == kLocalNotificationClass) return CallLocalNotification(d, method, args);
    if (className == kPreferenceManagerClass || className == kSharedPreferencesClass)
        return CallPreferences(d, className, method, args);
    // Only the number of arguments is checked here, not the type.
    if (className == kImmersiveModeClass && method == "onInitImmersive" && args.size() == 1) return Ok({});
    return Fail("NoSuchMethodError: " + method);
}

// Serves a single field, the player's current activity. Unlike static calls, these reads aren't
// recorded.
AndroidDevice::Outcome AndroidDevice::GetStatic(const std::string& className, const std::string& field) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    if (className == kPlayerClass && field == "currentActivity" && !d.removed.count(className))
        return Ok(JavaObject{"activity"});
    return Fail("NoSuchFieldError: " + field);
}

// Naming a permission for the first time creates it with the defaults, so the four permission
// setters can be called in any order.
void AndroidDevice::SetPermissionGranted(const std::string& p, bool v) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.permissions[p].granted = v;
}
void AndroidDevice::SetCanAskPermission(const std::string& p, bool v) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.permissions[p].canAsk = v;
}
void AndroidDevice::SetPermissionInManifest(const std::string& p, bool v) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.permissions[p].inManifest = v;
}
void AndroidDevice::SetPermissionRequired(const std::string& p, bool v) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.permissions[p].required = v;
}
void AndroidDevice::SetStartupAnswer(const std::string& text) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.startupAnswer = text;
}
// Staging no value makes the method return null. To get the built-in answer back, the entry has to
// go, which only Reset does.
void AndroidDevice::SetDeviceFact(const std::string& method, std::optional<std::string> value) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.facts[method] = std::move(value);
}
void AndroidDevice::SetAppDataDir(const std::string& dir) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.appDataDir = dir;
}
void AndroidDevice::SetExternalStoragePath(const std::string& dir) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.externalDir = dir;
}
void AndroidDevice::SetAssetFolder(const std::string& dir) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.assetDir = dir;
}
void AndroidDevice::RemoveClass(const std::string& className) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.removed.insert(className);
}
// While a sink is set it receives the messages instead of the scene objects; an empty one brings
// back delivery to the scene.
void AndroidDevice::SetMessageSink(MessageSink sink) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.sink = std::move(sink);
}

void AndroidDevice::DeliverMessages() {
    auto& d = D();
    std::vector<Message> batch;
    MessageSink sink;
    {
        std::lock_guard lock(d.mutex);
        if (d.pending.empty()) return;
        // Batch and sink are taken under the lock but used after it is released, because a
        // receiver may call the device again and would otherwise block on the mutex. Messages it
        // causes wait for the next delivery.
        batch.swap(d.pending);
        sink = d.sink;
    }
    for (auto& m : batch) {
        if (sink) {
            sink(m.object, m.method, m.text);
        } else if (auto* go = engine::GameObject::Find(m.object)) {
            go->SendMessage(m.method, m.text);
        } else {
            // A message without a receiver is dropped after the warning and isn't tried again.
            engine::Debug::LogWarning("AndroidDevice: no scene object " + m.object + " for " + m.method);
        }
    }
}

bool AndroidDevice::IsBackgroundImageInitialized() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.bgImageInitialized;
}

bool AndroidDevice::IsBackgroundImageShown() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.bgImageShown;
}

// Returns a copy made under the lock, so the caller can walk it while reminders are added or
// cancelled.
std::map<int, AndroidDevice::ScheduledNotification> AndroidDevice::ScheduledNotifications() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.notifications;
}

void AndroidDevice::SetSavedPushPayload(std::optional<std::string> json) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.pushPayload = std::move(json);
}

bool AndroidDevice::PushNotificationsEnabled() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.pushEnabled;
}

bool AndroidDevice::GameInBackground() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.inBackground;
}

std::string AndroidDevice::PushConfigData() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.pushConfig;
}

std::vector<NativeCall> AndroidDevice::Calls() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    return d.calls;
}

// Counts exact method names, whatever the class, so equal names on two classes add up.
int AndroidDevice::CountCalls(const std::string& method) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    int n = 0;
    for (auto& c : d.calls)
        if (c.method == method) ++n;
    return n;
}

// Puts the state back to the Device defaults, so a new field there needs a line here. Messages not
// yet delivered are lost, while the world hooks and a device id file on disk remain.
void AndroidDevice::Reset() {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    d.calls.clear();
    d.permissions.clear();
    d.startupAnswer = "StartGameFromAndroid";
    d.facts.clear();
    d.appDataDir.clear();
    d.externalDir.clear();
    d.assetDir.clear();
    d.removed.clear();
    d.pending.clear();
    d.sink = nullptr;
    d.bgImageInitialized = false;
    d.bgImageShown = false;
    d.notifications.clear();
    d.pushPayload.reset();
    d.pushEnabled = false;
    d.inBackground = false;
    d.pushConfig.clear();
    d.sharedPrefs.clear();
}

void AndroidDevice::SetDefaultSharedPreference(const std::string& key, std::optional<std::string> value) {
    auto& d = D();
    std::lock_guard lock(d.mutex);
    // No value removes the key, so getString goes back to the caller's default; an empty text
    // would be returned as stored.
    if (value)
        d.sharedPrefs[key] = *value;
    else
        d.sharedPrefs.erase(key);
}

}  // namespace services
