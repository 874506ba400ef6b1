#pragma once
#include <optional>
#include <string>

#include "plugins/foundation/Plateform.h"

namespace KVPlugins {

/// Base of device-information objects; the cache of answers is shared by all of them.
class DeviceInformation {
public:
    virtual ~DeviceInformation() = default;

    // Cache, "null" until asked; a failed native call leaves nothing (std::nullopt).
    static std::optional<std::string> deviceUniqueId, buildVersion, advertiserId, bundleIdentifier;
    static std::string vendorId, deviceOSVersion, deviceModel, deviceLanguage, locale, deviceMACId,
        deviceMACSha1, deviceODIN1, deviceManufacturer, applicationName, deviceCurrentCountry;
    static int deviceAPILevel;

    virtual std::optional<std::string> GetDeviceUniqueIdentifier() = 0;
    virtual std::optional<std::string> GetBuildVersion() = 0;
    virtual std::optional<std::string> GetAdvertiserId() = 0;
    virtual std::optional<std::string> GetBundleIdentifier() = 0;
    virtual Plateform GetPlatform();

    /// Back to every cached text being "null" (tests).
    static void ResetCache();
};

}  // namespace KVPlugins
