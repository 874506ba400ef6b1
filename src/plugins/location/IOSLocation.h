#pragma once
#include <string>

#include "plugins/location/LocationPopupParams.h"

namespace KVPlugins {

/// The iOS side of the location service; nothing of it is live in this build.
class IOSLocation {
public:
    static void Initialize() {}
    static bool IsLocationServiceEnabled() { return false; }
    static bool IsLocationPermissionGranted() { return false; }
    static void RequestLocationPermission(const LocationPopupParams&) {}
    static void RequestLocationService(const LocationPopupParams&) {}
    static std::string GetLastKnownLocation() { return {}; }
};

}  // namespace KVPlugins
