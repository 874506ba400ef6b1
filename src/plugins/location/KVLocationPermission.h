#pragma once
#include <functional>

#include "plugins/location/LocationPopupParams.h"

namespace KVPlugins {

/// The permission-and-service flow: keeps the game's callback until the flow ends, then answers it once
/// with (service enabled, permission granted).
class KVLocationPermission {
public:
    using Callback = std::function<void(bool serviceEnabled, bool permissionGranted)>;

    static Callback gameCallback;
    static LocationPopupParams popupParams;
    static bool isLocationServiceAsked;

    /// Replaces any earlier texts and callback.
    static void AskForLocationPermissionAndService(const LocationPopupParams& params, Callback callback);
    static void CallGameCallback();
    /// On Android, a resume after the service was asked ends the flow.
    static void OnApplicationPause(bool paused);
    static void ResetForTests();
};

}  // namespace KVPlugins
