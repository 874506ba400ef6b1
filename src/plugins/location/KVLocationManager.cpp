#include "plugins/location/KVLocationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/location/AndroidLocation.h"
#include "plugins/location/IOSLocation.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { KVLocationManager::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVLocationManager) {
    type.Method("OnIOSLocationPermissionNativeCallback",
                &KVLocationManager::OnIOSLocationPermissionNativeCallback)
        .Method("OnLocationServiceNativeCallback", &KVLocationManager::OnLocationServiceNativeCallback);
}

KVLocation KVLocationManager::lastKnownLocation;

namespace {

bool IsAndroidSide(Plateform p) {
    return p == Plateform::Android || p == Plateform::Amazon;
}

const char* PlatformName(Plateform p) {
    static const char* names[] = {"None", "Android", "IOS", "Amazon", "TVOS_IOS", "TIZEN"};
    const int i = static_cast<int>(p);
    return i >= 0 && i < 6 ? names[i] : "None";
}

}  // namespace

void KVLocationManager::CreateSceneObject() {
    if (instance) return;
    auto* go = engine::GameObject::Create(GAME_OBJECT_NAME);
    instance = go->AddComponent<KVLocationManager>();
    engine::Object::DontDestroyOnLoad(go);
}

void KVLocationManager::Initialize() {
    CreateSceneObject();
    if (!engine::Application::isEditor() && IsAndroidSide(DeviceInfoManager::GetPlatform()))
        AndroidLocation::Initialize();
}

KVLocation KVLocationManager::GetUserLocation() {
    Initialize();
    std::optional<std::string> text;
    if (!engine::Application::isEditor())
        text = IsAndroidSide(DeviceInfoManager::GetPlatform()) ? AndroidLocation::GetLastKnownLocation()
                                                               : IOSLocation::GetLastKnownLocation();
    if (text && !text->empty()) {
        Debug::Log("KVLocationManager.GetUserLocation()->>Location Received from Native: " + *text);
        if (auto location = KVLocation::FromJson(*text);
            location && (location->latitude > 0 || location->longitude > 0))
            lastKnownLocation = *location;
    }
    return lastKnownLocation;
}

bool KVLocationManager::IsLocationPermissionGranted() {
    if (engine::Application::isEditor()) return true;
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::Amazon:
            return AndroidLocation::IsLocationPermissionGranted();
        case Plateform::IOS:
            return IOSLocation::IsLocationPermissionGranted();
        default:
            return true;
    }
}

bool KVLocationManager::IsLocationServiceEnabled() {
    if (engine::Application::isEditor()) return true;
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::Amazon:
            return AndroidLocation::IsLocationServiceEnabled();
        case Plateform::IOS:
            return IOSLocation::IsLocationServiceEnabled();
        default:
            return true;
    }
}

void KVLocationManager::AskForLocationPermissionAndService(const LocationPopupParams& params,
                                                           KVLocationPermission::Callback callback) {
    Initialize();
    KVLocationPermission::AskForLocationPermissionAndService(params, std::move(callback));
}

void KVLocationManager::OnIOSLocationPermissionNativeCallback(std::string) {
    const Plateform p = DeviceInfoManager::GetPlatform();
    if (p == Plateform::IOS) {
        KVLocationPermission::CallGameCallback();
        return;
    }
    Debug::Log(std::string("KVLocationManager.OnIOSLocationPermissionNativeCallback()->>Unknown Platform: ") +
               PlatformName(p));
}

void KVLocationManager::OnLocationServiceNativeCallback(std::string) {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
            KVLocationPermission::isLocationServiceAsked = false;
            KVLocationPermission::CallGameCallback();
            break;
        case Plateform::IOS:
            if (!IsLocationServiceEnabled()) KVLocationPermission::CallGameCallback();
            break;
        default:
            Debug::Log("KVLocationManager.OnLocationServiceNativeCallback()->>Unknown Platform");
            break;
    }
}

void KVLocationManager::OnApplicationPause(bool paused) {
    KVLocationPermission::OnApplicationPause(paused);
    if (!paused) GetUserLocation();
}

void KVLocationManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void KVLocationManager::ResetForTests() {
    instance = nullptr;
    lastKnownLocation = {};
    KVLocationPermission::ResetForTests();
    AndroidLocation::ResetForTests();
}

}  // namespace KVPlugins
