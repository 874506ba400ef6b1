#include "plugins/foundation/DeviceInfoAndroid.h"

#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { DeviceInfoAndroid::ResetForTests(); });
}  // namespace

std::shared_ptr<DeviceInfoAndroid> DeviceInfoAndroid::_instance;

std::shared_ptr<DeviceInfoAndroid> DeviceInfoAndroid::Initialize() {
    if (!_instance) {
        _instance = std::make_shared<DeviceInfoAndroid>();
        DeviceInfoManager::Initialize(_instance);
    }
    return _instance;
}

std::optional<std::string> DeviceInfoAndroid::CallNativeMethod(
    const std::string& methodName, const std::optional<AndroidJavaObject>& context) {
    NativeArgs args;
    if (context) args.push_back(*context);
    return AndroidNativeManager::CallStatic<std::optional<std::string>>(CLASS_DEVICE_UTILITY, methodName,
                                                                        args);
}

std::optional<std::string> DeviceInfoAndroid::Cached(std::optional<std::string>& field, const char* method,
                                                     const char* label) {
    if (field && !field->empty() && *field != "null") return field;
    field = CallNativeMethod(method, AndroidNativeManager::GetContextForAndroid());
    KVUtils::Diagnostics::Debug::Log(std::string(label) + (field ? *field : std::string()));
    return field;
}

std::optional<std::string> DeviceInfoAndroid::GetDeviceUniqueIdentifier() {
    return Cached(deviceUniqueId, "getAndroidId", "Device Unique Id: ");
}
std::optional<std::string> DeviceInfoAndroid::GetBuildVersion() {
    return Cached(buildVersion, "getBuildVersion", "Build Version: ");
}
std::optional<std::string> DeviceInfoAndroid::GetBundleIdentifier() {
    return Cached(bundleIdentifier, "getBundleIdentifier", "Bundle Identifier: ");
}
std::optional<std::string> DeviceInfoAndroid::GetAdvertiserId() {
    return Cached(advertiserId, "getAdvertiserId", "Advertiser ID: ");
}

}  // namespace KVPlugins
