#pragma once
#include <memory>
#include <optional>
#include <string>

#include "plugins/foundation/DeviceInformation.h"

namespace KVPlugins {

/// Facts about the device and the app, from the installed device-information object.
class DeviceInfoManager {
public:
    static std::string language;
    static bool isEditor;

    static void Initialize(std::shared_ptr<DeviceInformation> obj);
    static DeviceInformation* GetInstance() { return _instance.get(); }
    static Plateform GetPlatform();
    /// Cut to 59 characters when longer than 60; nothing when no object is installed.
    static std::optional<std::string> GetDeviceUniqueIdentifier();
    static std::optional<std::string> GetBuildVersion();      ///< "null" when nothing is installed
    static std::optional<std::string> GetAdvertiserId();      ///< "null" when nothing is installed
    static std::optional<std::string> GetBundleIdentifier();  ///< "null" when nothing is installed
    static std::string GetLanguage();                         ///< "English" until a language is set
    static void ResetForTests();

private:
    static std::shared_ptr<DeviceInformation> _instance;
};

}  // namespace KVPlugins
