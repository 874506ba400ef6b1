#include "plugins/services/AndroidPermissionUtil.h"

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { AndroidPermissionUtil::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(AndroidPermissionUtil) {
    type.Method("OnAllRequiredPermissionGrantedCallback",
                &AndroidPermissionUtil::OnAllRequiredPermissionGrantedCallback)
        .Method("OnSelectivePermissionRequestCallback",
                &AndroidPermissionUtil::OnSelectivePermissionRequestCallback);
}

AndroidPermissionUtil* AndroidPermissionUtil::instance = nullptr;
std::function<void(const std::optional<PermissionData>&)> AndroidPermissionUtil::OnPermissionRequestCallback;
std::function<void(bool)> AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback;
bool AndroidPermissionUtil::usedOldMethod = false;
AndroidPermissionUtil::SelectivePermissionRequestCompleteDelegate
    AndroidPermissionUtil::selectivePermissionRequestCallback;

namespace {

NativeArgs WithContext(NativeArgs rest) {
    auto ctx = AndroidNativeManager::GetContextForAndroid();
    NativeArgs args;
    if (ctx) args.push_back(*ctx);
    for (auto& a : rest) args.push_back(std::move(a));
    return args;
}

}  // namespace

void AndroidPermissionUtil::Initialize() {
    if (instance) return;
    auto* go = engine::GameObject::Create(GAME_OBJECT_NAME);
    instance = go->AddComponent<AndroidPermissionUtil>();
    engine::Object::DontDestroyOnLoad(go);
}

void AndroidPermissionUtil::DestroyPermissionObject() {
    if (instance) engine::Object::Destroy(instance->gameObject());
    instance = nullptr;
}

void AndroidPermissionUtil::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AndroidPermissionUtil::AskAndroidPermissionsOnStart() {
    if (IsAllRequiredPermissionsGranted() && onAllRequiredPermissionGrantedCallback) {
        onAllRequiredPermissionGrantedCallback(true);
        return;
    }
    Initialize();
    AndroidNativeManager::CallStatic(CLASS_PERMISSION_MANAGER, "askPermissions", WithContext({}));
}

bool AndroidPermissionUtil::IsAllRequiredPermissionsGranted() {
    return AndroidNativeManager::CallStatic<bool>(CLASS_PERMISSION_MANAGER, "isAllRequiredPermissionsGranted",
                                                  WithContext({}));
}

void AndroidPermissionUtil::AskOnlyOptionalPermissions(
    const std::optional<std::vector<std::string>>& permissions) {
    std::string text;
    if (permissions && !permissions->empty()) {
        std::vector<std::string> remaining;
        for (auto& p : *permissions) {
            if (IsPermissionGranted(p) || !CanAskForPermission(p)) {
                engine::Debug::Log("Removing: " + p);
                continue;
            }
            remaining.push_back(p);
        }
        if (remaining.empty()) {
            Debug::Log("AndroidPermissionUtil.AskOnlyOptionalPermissions()->>Already Asked Once");
            if (onAllRequiredPermissionGrantedCallback) onAllRequiredPermissionGrantedCallback(true);
            return;
        }
        text = nlohmann::json(remaining).dump();
    }
    Initialize();
    AndroidNativeManager::CallStatic(CLASS_PERMISSION_MANAGER, "askOnlyOptionalPermissions",
                                     WithContext({text, true}));
}

void AndroidPermissionUtil::RequestSelectiveAndroidPermission(
    const std::string& educationalText, const std::string& appSettingsText, const std::string& permissionName,
    SelectivePermissionRequestCompleteDelegate callback) {
    Initialize();
    selectivePermissionRequestCallback = std::move(callback);
    AndroidNativeManager::CallStatic(
        CLASS_PERMISSION_MANAGER, "askSelectivePermission",
        WithContext({std::string(GAME_OBJECT_NAME), std::string("OnSelectivePermissionRequestCallback"),
                     educationalText, appSettingsText, permissionName}));
}

bool AndroidPermissionUtil::IsPermissionExistInManifest(const std::string& name) {
    if (engine::Application::isEditor()) return false;
    return AndroidNativeManager::CallStatic<bool>(CLASS_PERMISSION_MANAGER, "isPermissionExistInManifest",
                                                  WithContext({name}));
}

bool AndroidPermissionUtil::CanAskPermissionFromUser(const std::string& name) {
    if (engine::Application::isEditor()) return true;
    return AndroidNativeManager::CallStatic<bool>(CLASS_PERMISSION_MANAGER, "canAskPermission",
                                                  WithContext({name}));
}

bool AndroidPermissionUtil::IsPermissionGranted(const std::string& name) {
    return AndroidNativeManager::CallStatic<bool>(CLASS_UTIL, "isPermissionGranted", WithContext({name}));
}

void AndroidPermissionUtil::SetInfoForPermissionCallback(const std::string& objectName,
                                                         const std::string& methodName) {
    AndroidNativeManager::CallStatic(CLASS_UTIL, "setInfoForPermissionCallback", {objectName, methodName});
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const std::string& name, const std::string& rationale,
                                                        const std::string& positive,
                                                        const std::string& negative,
                                                        const std::string& neutral) {
    usedOldMethod = true;
    AndroidNativeManager::CallStatic(CLASS_UTIL, "requestForPermission",
                                     WithContext({name, rationale, positive, negative, neutral}));
}

void AndroidPermissionUtil::CancelOpenedDialog() {
    AndroidNativeManager::CallStatic(CLASS_UTIL, "cancelPermissionDialog", {});
}

void AndroidPermissionUtil::OpenAppSettings() {
    AndroidNativeManager::CallStatic(CLASS_UTIL, "openAppSettings", WithContext({}));
}

bool AndroidPermissionUtil::CanAskForPermission(const std::string& name) {
    return AndroidNativeManager::CallStatic<bool>(CLASS_PERMISSION_UTIL, "canAskForPermission",
                                                  WithContext({name}));
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const std::string& name) {
    AndroidNativeManager::CallStatic(CLASS_PERMISSION_UTIL, "askForPermission", WithContext({name}));
}

bool AndroidPermissionUtil::CanAskPermissionRational(const std::string& name) {
    return AndroidNativeManager::CallStatic<bool>(CLASS_PERMISSION_UTIL, "canAskPermissionRational",
                                                  WithContext({name}));
}

bool AndroidPermissionUtil::IsLocationPermissionGranted() {
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) &&
           IsPermissionGranted(PERMISSION_FINE_LOCATION);
}

bool AndroidPermissionUtil::CanAskLocationPermissionFromUser() {
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) &&
           CanAskPermissionFromUser(PERMISSION_FINE_LOCATION);
}

bool AndroidPermissionUtil::IsAllPermissionsGranted(const std::vector<std::string>& names) {
    for (auto& n : names)
        if (!IsPermissionGranted(n)) return false;
    return true;
}

bool AndroidPermissionUtil::IsAnyPermissionsGranted(const std::vector<std::string>& names) {
    for (auto& n : names)
        if (IsPermissionGranted(n)) return true;
    return false;
}

std::optional<PermissionData> AndroidPermissionUtil::ParsePermissionData(const std::string& text) {
    return PermissionData::FromSingleAnswer(text);
}

void AndroidPermissionUtil::InvokePermissioRequestCallback(const std::string& text) {
    auto data = ParsePermissionData(text);
    Debug::Log("PermissionData: " + (data ? data->ToString() : std::string()));
    if (usedOldMethod) {
        if (data && data->canShowRationalDialog && IsPermissionGranted(data->name)) return;
        usedOldMethod = false;
    }
    if (OnPermissionRequestCallback) OnPermissionRequestCallback(data);
}

void AndroidPermissionUtil::OnAllRequiredPermissionGrantedCallback(std::string text) {
    Debug::Log("AndroidPermissionUtil.OnAllRequiredPermissionGrantedCallback()->>Called");
    if (onAllRequiredPermissionGrantedCallback)
        onAllRequiredPermissionGrantedCallback(text == "StartGameFromAndroid");
    else
        Debug::Log("PluginsManager.OnAllRequiredPermissionGrantedCallback()->>callback is null");
    DestroyPermissionObject();
}

void AndroidPermissionUtil::OnSelectivePermissionRequestCallback(std::string text) {
    Debug::Log("AndroidPermissionUtil.OnSelectivePermissionRequestCallback()->>Called, ReceivedNativeJson: " +
               (text.empty() ? std::string("Null") : text));
    auto list = KVJsonHelper::Deserialize<std::vector<PermissionData>>(text);
    if (selectivePermissionRequestCallback)
        selectivePermissionRequestCallback(list);
    else
        Debug::Log("PluginsManager.OnAllRequiredPermissionGrantedCallback()->>callback is null");
    DestroyPermissionObject();
}

void AndroidPermissionUtil::ResetForTests() {
    instance = nullptr;
    OnPermissionRequestCallback = nullptr;
    onAllRequiredPermissionGrantedCallback = nullptr;
    usedOldMethod = false;
    selectivePermissionRequestCallback = nullptr;
}

}  // namespace KVPlugins
