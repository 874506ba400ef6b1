#include "plugins/kva/KVPluginsNativeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "plugins/PluginsManager.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoAndroid.h"
#include "plugins/foundation/KVAndroidNativeManager.h"
#include "plugins/kva/KVAEvent.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/ProjectManager.h"
#include "services/NativePlugins.h"

using KVPlugins::KVPlayerPref;
using KVPlugins::Utilities::Util;
using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVPluginsNativeManager) {}

void KVPluginsNativeManager::Initialize() {
    if (s_instance) return;
    engine::GameObject::Create(OBJECT_NAME)->AddComponent<KVPluginsNativeManager>();
}

std::optional<std::string> KVPluginsNativeManager::ReadProjectConfigText() {
    const auto name = KVPlugins::ProjectManager::GetFileName();
    Debug::Log("FileName: " + name.value_or(""));
    if (!name) return std::nullopt;
    return Util::ReadFileFromResourceFolder(KVPlugins::ProjectManager::RESOURCE_FOLDER + *name);
}

void KVPluginsNativeManager::Awake() {
    s_instance = this;
    DontDestroyOnLoad(gameObject());
    const auto config = ReadProjectConfigText();
    const auto blocked = Util::ReadFileFromResourceFolder(BLOCKED_DEVICES_RESOURCE);
    KVPlugins::DeviceInfoAndroid::Initialize();
    KVPlugins::KVAndroidNativeManager::Initilize();
    if (!Debug::IsEditor()) {
        services::NativePlugins::SetDebugFlag(Debug::DebugLogEnabled());
        if (auto context = KVPlugins::AndroidNativeManager::GetContextForAndroid())
            KVPlugins::AndroidNativeManager::CallStatic(KVPlugins::AndroidNativeManager::CLASS_UTIL,
                                                        "setContext", {*context});
        services::NativePlugins::InitializePluginsManagerWithBlockedDevices(config.value_or(""),
                                                                            blocked.value_or(""));
    }
    SetSavedKSUserIdToNative();
}

void KVPluginsNativeManager::InitializeKVAnalytics() {
    if (Debug::IsEditor()) return;
    std::string configData = PluginsManager::GetVariableValue(CONFIG_VARIABLE).value_or("");
    configData.erase(std::remove(configData.begin(), configData.end(), '\\'), configData.end());
    if (auto text = ReadProjectConfigText()) {
        try {
            const auto doc = nlohmann::json::parse(*text);
            if (doc.is_object() && doc.contains("customHeadersForAlibaba"))
                services::NativePlugins::SetCustomHeadersForKVA(doc["customHeadersForAlibaba"].dump());
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    auto project = KVPlugins::ProjectManager::GetInstance();
    services::NativePlugins::InitializeKVA(PluginsManager::gameId, project ? project->kvaCheckUrl : "",
                                           project ? project->GetDefaultUrlToSendKVA() : "", configData);
    KVPlugins::KVA::KVAEvent::SendDeviceIdChangedKVAEvent();
}

void KVPluginsNativeManager::SendEvent(const std::string& name, const std::string& subEvent,
                                       const std::string& currencyName, const std::string& currencyValue,
                                       const std::string& accountBalance) {
    if (Debug::IsEditor()) return;
    services::NativePlugins::SendEvent(name, subEvent, currencyName, currencyValue, accountBalance);
}

void KVPluginsNativeManager::SetKSUserId(const std::optional<std::string>& id) {
    if (Debug::IsEditor() || !id || id->empty()) return;
    KVPlayerPref::SetString(KS_USER_ID_KEY, *id);
    services::NativePlugins::SetKSUserId(*id);
}

void KVPluginsNativeManager::SetSavedKSUserIdToNative() {
    const std::string id = KVPlayerPref::GetString(KS_USER_ID_KEY, "").value_or("");
    Debug::Log("SetSavedKSUserIdToNative->>KSUserId: " + id);
    if (!id.empty()) services::NativePlugins::SetKSUserId(id);
}

void KVPluginsNativeManager::OnApplicationPause(bool paused) {
    if (Debug::IsEditor()) return;
    if (paused)
        services::NativePlugins::OnPause();
    else
        services::NativePlugins::OnResume();
}

void KVPluginsNativeManager::OnApplicationQuit() {
    if (!Debug::IsEditor()) services::NativePlugins::OnApplicationQuit();
}

void KVPluginsNativeManager::OnDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}
