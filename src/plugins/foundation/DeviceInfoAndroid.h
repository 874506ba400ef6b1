#pragma once
#include <memory>

#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/DeviceInformation.h"

namespace KVPlugins {

/// Device facts from the phone's device utility class, each asked once per run when the call succeeds.
class DeviceInfoAndroid : public DeviceInformation {
public:
    static constexpr const char* CLASS_DEVICE_UTILITY = "com.zivoriveveda.plugins.utilities.DeviceUtility";

    /// Creates and installs the object on the first call; later calls return it.
    static std::shared_ptr<DeviceInfoAndroid> Initialize();
    static std::optional<std::string> CallNativeMethod(const std::string& methodName,
                                                       const std::optional<AndroidJavaObject>& context);
    static void ResetForTests() { _instance.reset(); }

    std::optional<std::string> GetDeviceUniqueIdentifier() override;
    std::optional<std::string> GetBuildVersion() override;
    std::optional<std::string> GetAdvertiserId() override;
    std::optional<std::string> GetBundleIdentifier() override;

private:
    static std::optional<std::string> Cached(std::optional<std::string>& field, const char* method,
                                             const char* label);
    static std::shared_ptr<DeviceInfoAndroid> _instance;
};

}  // namespace KVPlugins
