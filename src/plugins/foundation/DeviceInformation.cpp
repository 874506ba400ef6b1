#include "plugins/foundation/DeviceInformation.h"

#include "plugins/foundation/Util.h"

namespace KVPlugins {

std::optional<std::string> DeviceInformation::deviceUniqueId = "null";
std::optional<std::string> DeviceInformation::buildVersion = "null";
std::optional<std::string> DeviceInformation::advertiserId = "null";
std::optional<std::string> DeviceInformation::bundleIdentifier = "null";
std::string DeviceInformation::vendorId = "null", DeviceInformation::deviceOSVersion = "null",
            DeviceInformation::deviceModel = "null", DeviceInformation::deviceLanguage = "null",
            DeviceInformation::locale = "null", DeviceInformation::deviceMACId = "null",
            DeviceInformation::deviceMACSha1 = "null", DeviceInformation::deviceODIN1 = "null",
            DeviceInformation::deviceManufacturer = "null", DeviceInformation::applicationName = "null",
            DeviceInformation::deviceCurrentCountry = "null";
int DeviceInformation::deviceAPILevel = -1;

Plateform DeviceInformation::GetPlatform() {
    return Utilities::Util::GetRuntimePlatform();
}

void DeviceInformation::ResetCache() {
    deviceUniqueId = buildVersion = advertiserId = bundleIdentifier = "null";
}

}  // namespace KVPlugins
