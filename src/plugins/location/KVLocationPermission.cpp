#include "plugins/location/KVLocationPermission.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/location/AndroidLocation.h"
#include "plugins/location/KVLocationManager.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

KVLocationPermission::Callback KVLocationPermission::gameCallback;
LocationPopupParams KVLocationPermission::popupParams;
bool KVLocationPermission::isLocationServiceAsked = false;

namespace {
bool IsAndroidSide() {
    const Plateform p = DeviceInfoManager::GetPlatform();
    return p == Plateform::Android || p == Plateform::Amazon;
}
}  // namespace

void KVLocationPermission::AskForLocationPermissionAndService(const LocationPopupParams& params,
                                                              Callback callback) {
    popupParams = params;
    gameCallback = std::move(callback);
    if (engine::Application::isEditor()) {
        CallGameCallback();
        return;
    }
    if (!IsAndroidSide()) return;
    AndroidLocation::RequestLocationPermissionForAndroid(
        popupParams.permissionDisabledMsg, popupParams.permissionDisabledMsg, [](bool granted) {
            if (KVLocationManager::IsLocationServiceEnabled() || !granted) {
                CallGameCallback();
                return;
            }
            isLocationServiceAsked = true;
            AndroidLocation::AskForLocationService();
        });
}

void KVLocationPermission::CallGameCallback() {
    Callback callback = std::move(gameCallback);
    gameCallback = nullptr;
    if (!callback) {
        Debug::Log("KVLocationManager.CallGameCallback()->>Callback is null");
        return;
    }
    callback(KVLocationManager::IsLocationServiceEnabled(), KVLocationManager::IsLocationPermissionGranted());
}

void KVLocationPermission::OnApplicationPause(bool paused) {
    if (paused || !isLocationServiceAsked || DeviceInfoManager::GetPlatform() != Plateform::Android) return;
    isLocationServiceAsked = false;
    CallGameCallback();
}

void KVLocationPermission::ResetForTests() {
    gameCallback = nullptr;
    popupParams = {};
    isLocationServiceAsked = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVLocationPermissionWithWorld(engine::World::Phase::Reset,
                                                            [] { KVLocationPermission::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins
