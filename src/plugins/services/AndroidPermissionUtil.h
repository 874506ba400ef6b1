/*
 * Declares a static front for checking and asking for Android permissions, plus two member
 * handlers that take the phone's answers as text. Callers go through the static functions. What
 * must outlast a call, such as the callback waiting for an answer, sits in static fields, so it is
 * shared by all callers and not kept per request. ParsePermissionData turns an answer's text into
 * a record, or into nothing.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "plugins/services/PermissionData.h"

namespace KVPlugins {

/// The game's side of the phone's permission manager. Requests that expect an answer create the scene
/// object "KVPermissionPluginObject"; the answer arrives there as an engine message and the object goes.
class AndroidPermissionUtil : public engine::Behaviour {
public:
    static constexpr const char* GAME_OBJECT_NAME = "KVPermissionPluginObject";
    // The PERMISSION_ texts are Android's own names and must match the app's manifest letter for
    // letter. They are char pointers, so make a std::string of one before comparing; == on two
    // pointers compares addresses.
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE =
        "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr const char* PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* PERMISSION_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    // The user may grant coarse location and refuse the precise one, so a grant of the first says
    // nothing about the second.
    static constexpr const char* PERMISSION_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* PERMISSION_PUSH_NOTIFICATION = "android.permission.POST_NOTIFICATIONS";
    // Names of classes on the Java side, kept as text: the C++ compiler can't notice when one of
    // them is renamed there.
    static constexpr const char* CLASS_PERMISSION_MANAGER =
        "com.zivoriveveda.plugins.permission.PermissionManager";
    static constexpr const char* CLASS_UTIL = "com.zivoriveveda.plugins.utilities.Util";
    static constexpr const char* CLASS_PERMISSION_UTIL = "com.zivoriveveda.plugins.utilities.PermissionUtil";

    using SelectivePermissionRequestCompleteDelegate =
        std::function<void(const std::optional<std::vector<PermissionData>>&)>;

    // A plain pointer: it does not keep the object alive, and it does not turn null by itself when
    // the object goes.
    static AndroidPermissionUtil* instance;
    // One slot, not a list: assigning a second callback drops the first. Calling it while it is
    // empty throws std::bad_function_call.
    static std::function<void(const std::optional<PermissionData>&)> OnPermissionRequestCallback;
    static std::function<void(bool)> onAllRequiredPermissionGrantedCallback;
    static bool usedOldMethod;
    static SelectivePermissionRequestCompleteDelegate selectivePermissionRequestCallback;

    static void Initialize();
    static void AskAndroidPermissionsOnStart();
    static bool IsAllRequiredPermissionsGranted();
    static void AskOnlyOptionalPermissions(const std::optional<std::vector<std::string>>& permissions);
    // The permission name comes third here but first in the five-text RequestPermissionForAndroid.
    // They are plain strings in both, so the compiler accepts a wrong order.
    static void RequestSelectiveAndroidPermission(const std::string& educationalText,
                                                  const std::string& appSettingsText,
                                                  const std::string& permissionName,
                                                  SelectivePermissionRequestCompleteDelegate callback);
    static bool IsPermissionExistInManifest(const std::string& name);
    static bool CanAskPermissionFromUser(const std::string& name);
    static bool IsPermissionGranted(const std::string& name);
    static void SetInfoForPermissionCallback(const std::string& objectName, const std::string& methodName);
    static void RequestPermissionForAndroid(const std::string& name, const std::string& rationale,
                                            const std::string& positive, const std::string& negative,
                                            const std::string& neutral);
    static void CancelOpenedDialog();
    static void OpenAppSettings();
    static bool CanAskForPermission(const std::string& name);
    static void RequestPermissionForAndroid(const std::string& name);
    static bool CanAskPermissionRational(const std::string& name);

    static bool IsLocationPermissionGranted();
    static bool CanAskLocationPermissionFromUser();
    static bool IsAllPermissionsGranted(const std::vector<std::string>& names);
    static bool IsAnyPermissionsGranted(const std::vector<std::string>& names);

    static std::optional<PermissionData> ParsePermissionData(const std::string& text);
    static void InvokePermissioRequestCallback(const std::string& text);

    // Answers from the phone, by engine message.
    void OnAllRequiredPermissionGrantedCallback(std::string text);
    void OnSelectivePermissionRequestCallback(std::string text);

    void OnDestroy() override;
    static void ResetForTests();

private:
    static void DestroyPermissionObject();
};

}  // namespace KVPlugins
