#pragma once
#include <functional>
#include <optional>
#include <string>

#include "plugins/location/KVLocation.h"

namespace KVPlugins {

/// The phone side of the location service. Only the permission request is live in this build: the
/// location text, the queries and the service request answer nothing.
class AndroidLocation {
public:
    static constexpr const char* CLASS_FUSE_LOCATION_SERVICE =
        "com.zivoriveveda.plugins.location.KVFuseLocationService";

    static KVLocation lastKnownLocation;

    static void Initialize() {}
    /// Asks for fine location; when granted, starts the phone's location updates. Calls back with the grant.
    static void RequestLocationPermissionForAndroid(const std::string& educationalText,
                                                    const std::string& appSettingsText,
                                                    std::function<void(bool)> callback);
    static std::optional<std::string> GetLastKnownLocation() { return std::nullopt; }
    static bool IsLocationServiceEnabled() { return false; }
    static bool IsLocationPermissionGranted() { return false; }
    static void AskForLocationService() {}
    static void ResetForTests() { lastKnownLocation = {}; }
};

}  // namespace KVPlugins
