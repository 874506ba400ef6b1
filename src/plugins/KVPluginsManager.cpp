#include "plugins/KVPluginsManager.h"

#include "engine/platform/Application.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoAndroid.h"
#include "plugins/foundation/KVAndroidNativeManager.h"
#include "plugins/foundation/KVIOSNativeManager.h"
#include "plugins/kva/KVAEvent.h"
#include "plugins/kva/KVPluginsNativeManager.h"
#include "plugins/push/KVPushNotification.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "plugins/services/ProjectManager.h"

using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVPluginsManager) {
    type.Method("OnAndroidNativeDialogClicked", &PluginsManager::OnAndroidNativeDialogClicked)
        .Method("OnGPGSUserInfoFetched", &PluginsManager::OnGPGSUserInfoFetched);
}

KVPluginsManager* KVPluginsManager::Initialize() {
    if (auto* existing = Instance()) {
        Debug::Log("KVPluginsManagerInitialize()->>Already Initialized");
        return existing;
    }
    InitializeUtilClasses();
    auto* go = engine::GameObject::Create(NAME_KV_PLUGINS_MANAGER);
    return go->AddComponent<KVPluginsManager>();
}

void KVPluginsManager::InitializeUtilClasses() {
    KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
    PluginsManager::InitializeUtilClasses();
    KVPlugins::DeviceInfoAndroid::Initialize();
    KVPlugins::KVAndroidNativeManager::Initilize();
    KVPlugins::KVPlayerPref::CreateInstance();
    KVPlugins::KVIOSNativeManager::RegisterForAdNetworkAttribution();
    ManageKVPluginsDebugger(ReadFromExternalStorage(FILE_NAME_KV_PLUGINS_CONFIG));
}

KVPluginsManager* KVPluginsManager::Instance() {
    return dynamic_cast<KVPluginsManager*>(_instance.get());
}

void KVPluginsManager::InitializeKVAnalytics() {
    KVPluginsNativeManager::InitializeKVAnalytics();
}

void KVPluginsManager::SetKSUserId(const std::string& id) {
    KVPluginsNativeManager::SetKSUserId(id);
}

void KVPluginsManager::SendAnalyticsEvent(const std::string& eventName, const std::string& subEvent,
                                          const std::string& currencyName, const std::string& currencyValue,
                                          const std::string& accountBalance) {
    if (Debug::IsEditor()) return;
    KVPluginsNativeManager::SendEvent(eventName, subEvent, currencyName, currencyValue, accountBalance);
}

std::optional<std::string> KVPluginsManager::ReadFromExternalStorage(const std::string& fileName) {
    try {
        if (auto text = KVPlugins::Utilities::Util::ReadFromExternalStorage_Android(fileName)) return text;
        const std::string path = engine::Application::dataPath() + fileName;
        if (!KVPlugins::Utilities::Util::IsFileExist(path)) return std::nullopt;
        return KVPlugins::Utilities::Util::ReadFile(path, "KVPluginsManager->>ReadFromExternalStorage->>");
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return std::nullopt;
    }
}

engine::GameObject* KVPluginsManager::AddZivorivEvedaPluginManager() {
    if (auto* host = Instance()) return host->gameObject();
    return Initialize()->gameObject();
}

engine::GameObject* KVPluginsManager::CreateSceneObjectInScene(const std::string& name) {
    if (auto* found = engine::GameObject::Find(name)) return found;
    return engine::GameObject::Create(name);
}

void KVPluginsManager::RegisterKVPushNotification() {
    Debug::Log("Register");
    auto project = KVPlugins::ProjectManager::GetInstance();
    KVPlugins::KVPushNotification::RegisterForPushNotification(gameId,
                                                               project ? project->pushNotificationUrl : "");
}

void KVPluginsManager::Awake() {
    KVPlugins::KVAndroidNativeManager::Initilize();
    KVPlugins::KVPushNotification::SetIsGameInBackground(false);
    CreateBase();
    KVPlugins::KVPushNotification::AddScriptWithPluginManager();
    KVPluginsNativeManager::Initialize();
    DisableJNILogs_Native();
    StartCoroutine(SendKVAEventForCountry());
}

engine::Routine KVPluginsManager::SendKVAEventForCountry() {
    co_await engine::WaitForSecondsRealtime(5.0f);
    KVPlugins::KVA::KVAEvent e;
    e.name = "Player_Data";
    e.param_1 = KVPlugins::KVCountryUtil::GetCountry();
    e.param_2 = KVPlugins::KVCountryUtil::GetCountryCode();
    e.Send();
}
