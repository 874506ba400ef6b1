#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plugins/location/KVLocation.h"
#include "plugins/location/KVLocationPermission.h"

namespace KVPlugins {

/// The player's last known location and the permission-and-service flow, on the scene object
/// "KVLocationManager" (kept across scenes), which also takes the phone's answers by engine message.
class KVLocationManager : public engine::Behaviour {
public:
    static constexpr const char* GAME_OBJECT_NAME = "KVLocationManager";

    static inline engine::Ref<KVLocationManager> instance;
    static KVLocation lastKnownLocation;

    static void Initialize();
    static void CreateSceneObject();
    /// Refreshes the location from the platform's text when one comes; the empty location until then.
    static KVLocation GetUserLocation();
    static bool IsLocationPermissionGranted();
    static bool IsLocationServiceEnabled();
    static void AskForLocationPermissionAndService(const LocationPopupParams& params,
                                                   KVLocationPermission::Callback callback);

    // Answers from the phone, by engine message.
    void OnIOSLocationPermissionNativeCallback(std::string text);
    void OnLocationServiceNativeCallback(std::string text);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    static void ResetForTests();
};

}  // namespace KVPlugins
