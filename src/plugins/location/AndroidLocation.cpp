#include "plugins/location/AndroidLocation.h"

#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/AndroidPermissionUtil.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

KVLocation AndroidLocation::lastKnownLocation;

void AndroidLocation::RequestLocationPermissionForAndroid(const std::string& educationalText,
                                                          const std::string& appSettingsText,
                                                          std::function<void(bool)> callback) {
    const std::string permission = AndroidPermissionUtil::PERMISSION_FINE_LOCATION;
    if (permission.empty())
        Debug::Log(
            "RequestAndroidPermission()->>No Location permission is added in Manifest, Please Add "
            "permissions in "
            "Manifest");
    AndroidPermissionUtil::RequestSelectiveAndroidPermission(
        educationalText, appSettingsText, permission,
        [permission, callback](const std::optional<std::vector<PermissionData>>& results) {
            bool granted = false;
            for (const auto& result : results.value_or(std::vector<PermissionData>{})) {
                Debug::Log("KVLocationManager.RequestLocationPermission_Callback()->>Permission: " +
                           result.name);
                if (result.name == permission) {
                    granted = AndroidPermissionUtil::IsPermissionGranted(permission);
                    break;
                }
            }
            Debug::Log(
                std::string("KVLocationManager.AskForLocationPermission()->>Is location permission granted") +
                (granted ? "True" : "False"));
            if (granted)
                if (auto activity = AndroidNativeManager::GetContextForAndroid())
                    AndroidNativeManager::CallStatic(CLASS_FUSE_LOCATION_SERVICE, "startLocationUpdates",
                                                     {*activity});
            if (callback) callback(granted);
        });
}

}  // namespace KVPlugins
