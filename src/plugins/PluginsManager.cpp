#include "plugins/PluginsManager.h"

#include <filesystem>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/internet/KVTimer.h"
#include "plugins/services/KVDebugConfigData.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/PluginsCloudPref.h"
#include "plugins/services/ProjectManager.h"

using KVPlugins::DeviceInfoManager;
using KVPlugins::KVPlayerPref;
using KVPlugins::KVRuntarManager;
using KVPlugins::GameVariables::GameVariableAPI;
using KVPlugins::Utilities::Util;
using KVUtils::Diagnostics::Debug;

std::optional<std::string> PluginsManager::GetVariableValue(const std::string& name) {
    return GameVariableAPI::GetVariableValue(name);
}

void PluginsManager::WarnUnreadableVariable(std::string_view reader, const std::string& name,
                                            const std::string& text) {
    engine::Debug::LogWarning(std::string(reader) + ": game variable " + name + " is not a valid value (" +
                              text + "); the built-in value stays");
}

std::optional<std::string> PluginsManager::GetFileData(const std::string& fileName,
                                                       bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData(fileName, isLocalFileEncrypted);
}

std::optional<KVPlugins::Utilities::Bytes> PluginsManager::GetFileData_Bytes(const std::string& fileName,
                                                                             bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData_Bytes(fileName, isLocalFileEncrypted);
}

void PluginsManager::GetNewsFeedList(
    KVPlugins::GameBalancing::GameBalancingPlugin::OnNewsFeedDownload callback,
    bool shouldLoadImagesInMemory) {
    GameVariableAPI::GetNewsFeedList(std::move(callback), shouldLoadImagesInMemory);
}

void PluginsManager::DestroyNewsFeedListImages() {
    GameVariableAPI::DestroyNewsFeedListImages();
}

std::string PluginsManager::GetKVPluginsDataFolderPath() {
    return KVRuntarManager::GetKVPluginsDataFolderPath();
}

std::string PluginsManager::GetFolderPathForDatabase() {
    return GetKVPluginsDataFolderPath() + "/KV_Database/";
}

std::string PluginsManager::GetGameId() {
    if (!projectManager) projectManager = KVPlugins::ProjectManager::GetInstance();
    if (projectManager) {
        switch (DeviceInfoManager::GetPlatform()) {
            case KVPlugins::Plateform::Android:
                gameId = projectManager->gameIdAndroid;
                break;
            case KVPlugins::Plateform::IOS:
                gameId = projectManager->gameIdIOS;
                break;
            case KVPlugins::Plateform::Amazon:
                gameId = projectManager->gameIdAmazon;
                break;
            case KVPlugins::Plateform::TVOS_IOS:
                gameId = projectManager->gameIdTVOS;
                break;
            case KVPlugins::Plateform::TIZEN:
                gameId = projectManager->gameIdTizen;
                break;
            case KVPlugins::Plateform::None:
                engine::Debug::LogError("Please assign Plateform in KVPluginManager Script");
                break;
        }
    }
    Debug::Log(": Selected Game ID=" + gameId);
    return gameId;
}

void PluginsManager::DeleteKVPluginsData() {
    KVPlayerPref::SetFloat(GameVariableAPI::LOCAL_VERSION_KEY, 0);
    KVPlayerPref::SetString("KV_PRICING_DATA_VERSION", "0.0.0");
    const std::string folder = GetKVPluginsDataFolderPath();
    for (const char* sub : {"/CDN_Files", "/News_Feeds_Images", "/LogFiles"})
        Util::DeleteDirectory(folder + sub, true);
    KVPlugins::PluginsCloudPref::DeleteAll();
}

bool PluginsManager::CheckIfBuildVersionChanged() {
    try {
        const std::string current = DeviceInfoManager::GetBuildVersion().value_or("");
        const std::string saved = KVPlayerPref::GetString(BUILD_VERSION_KEY, "-1").value_or("-1");
        Debug::Log("Saved Version: " + saved + ", Current Version: " + current);
        const bool changed = saved != current;
        Debug::Log(std::string("IsBuild Version Changed: ") + (changed ? "True" : "False"));
        if (!changed) return false;
        onBuildVersionChanged.Raise();
        KVPlayerPref::SetString(BUILD_VERSION_KEY, current);
        DeleteKVPluginsData();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return false;
    }
}

void PluginsManager::ManageKVPluginsDebugger(const std::optional<std::string>& text) {
#ifdef NDEBUG
    Debug::SetDebugLogEnabled(false);
#else
    Debug::SetDebugLogEnabled(true);
#endif
    if (text) {
        if (auto config = KVPlugins::KVDebugConfigData::ParseJsonData(*text)) {
            if (config->ShouldBackupKVPluginsPrefData())
                Debug::Log("Plugins Backup End, Backup Copied in path: " + BackupKVPluginsData(text));
            Debug::SetDebugLogEnabled(config->IsLogEnabled());
            config->SetStagingUrls();
        }
    }
    Debug::Log(std::string("Corvane Games Plugins Logger: ") + (Debug::DebugLogEnabled() ? "True" : "False"));
}

void PluginsManager::InitializeUtilClasses() {
    KVRuntarManager::persistentDataPathRuntar = engine::Application::persistentDataPath();
    if (!Debug::IsEditor()) KVPlugins::Internet::KVTimer::Instance().Initialize();
}

void PluginsManager::SetGameVariables(std::map<std::string, std::string> variables) {
    auto schema = std::make_shared<KVPlugins::GameVariables::JsonSchema>();
    schema->gameVariables = nlohmann::json::object();
    for (auto& [k, v] : variables) (*schema->gameVariables)[k] = v;
    GameVariableAPI::jsonSchema = std::move(schema);
}

engine::GameObject* PluginsManager::GetKVPluginManager() {
    if (!_instance) {
        engine::Debug::LogError("Please add Corvane Games Plugin Manager from ZivorivEveda Menu option");
        return nullptr;
    }
    return _instance->gameObject();
}

PluginsManager* PluginsManager::GetManagerScript() {
    auto* go = GetKVPluginManager();
    auto* host = go ? go->GetComponent<PluginsManager>() : nullptr;
    if (go && !host)
        engine::Debug::LogError("Please add Corvane Games Plugin Manager from ZivorivEveda Menu option");
    return host;
}

void PluginsManager::DisableJNILogs() {
    if (auto* host = _instance.get()) host->DisableJNILogs_Native();
}

void PluginsManager::DestroyWWWObjects() {
    Debug::Log("DestroyWWWObjects()->>Total WWW to Destroy: " + std::to_string(wwwToDestroyList.size()));
    for (auto& www : wwwToDestroyList) www.Dispose();
    std::erase_if(wwwToDestroyList, [](const KVPlugins::WWWInfo& w) { return w.isDisposed; });
}

std::string PluginsManager::BackupKVPluginsData(const std::optional<std::string>& debugFileText) {
    if (DeviceInfoManager::GetPlatform() != KVPlugins::Plateform::Android || !debugFileText ||
        debugFileText->find("kvpluginsdatabackup") == std::string::npos)
        return {};
    const std::string target =
        KVPlugins::AndroidNativeManager::GetExternalStoragePath() + "/KVPluginsBackupData";
    Util::DeleteDirectory(target, true);
    const std::string data = GetKVPluginsDataFolderPath();
    if (std::filesystem::is_directory(data))
        Util::CopyDirectory(data, target + "/ManagedData/", true, "", {});
    const std::string parent = data.substr(0, data.find_last_of('/'));
    if (std::filesystem::is_directory(parent + "/KVPluginsNativeFiles"))
        Util::CopyDirectory(parent + "/KVPluginsNativeFiles", target + "/NativeData/", true, "", {});
    return target;
}

void PluginsManager::ManageDeepLinkActivity() {
    engine::Application::deepLinkActivated.Unsubscribe(&PluginsManager::onDeepLinkActivated_Internal);
    engine::Application::deepLinkActivated.Subscribe(&PluginsManager::onDeepLinkActivated_Internal);
    if (const auto launch = engine::Application::absoluteURL(); !launch.empty())
        onDeepLinkActivated_Internal(launch);
}

void PluginsManager::onDeepLinkActivated_Internal(std::string link) {
    Debug::Log("onDeepLinkActivated_Internal->>" + link);
    onDeepLinkActivated.Raise(link);
}

void PluginsManager::OnAndroidNativeDialogClicked(std::string data) {
    Debug::Log("OnAndroidNativeDialogClicked->>data: " + data);
    KVPlugins::AndroidUtil::InvokeNativeDialogCallback(
        KVPlugins::AndroidUtil::ParseStringToDialogButton(data));
}

void PluginsManager::OnGPGSUserInfoFetched(std::string info) {
    onGPGSUserInfoFetched.Raise(info);
}

void PluginsManager::CreateBase() {
    IsApplicationQuit = false;
    engine::Object::DontDestroyOnLoad(gameObject());
    _instance = this;
    ManageDeepLinkActivity();
    KVRuntarManager::persistentDataPathRuntar = engine::Application::persistentDataPath();
    KVRuntarManager::Initialize(this);
    KVPlugins::KVCountryUtil::Instance().Initialize();
    projectManager = KVPlugins::ProjectManager::GetInstance();
    GetGameId();
    isBuildVersionChanged = CheckIfBuildVersionChanged();
    static const char* names[] = {"None", "Android", "IOS", "Amazon", "TVOS_IOS", "TIZEN"};
    const int p = static_cast<int>(DeviceInfoManager::GetPlatform());
    Debug::Log(std::string("Library Selected Plateform=") + (p >= 0 && p < 6 ? names[p] : "None"));
    hasInitilized = true;
}

void PluginsManager::OnApplicationPause(bool paused) {
    OnApplicationPaused.Raise(paused);
}

void PluginsManager::OnApplicationQuit() {
    OnApplicationPaused.Raise(true);
    IsApplicationQuit = true;
}

void PluginsManager::OnDestroy() {
    if (engine::FindObjectsOfType<PluginsManager>(true).size() > 1)
        engine::Debug::Log("Find Multiple KVPlugins Manager Object");
    if (_instance.get() == this) _instance = nullptr;
}

void PluginsManager::ResetForTests() {
    OnApplicationPaused.Clear();
    onBuildVersionChanged.Clear();
    onDeepLinkActivated.Clear();
    onGPGSUserInfoFetched.Clear();
    wwwToDestroyList.clear();
    _instance = nullptr;
    hasInitilized = false;
    gameId.clear();
    isBuildVersionChanged = false;
    projectManager.reset();
    IsApplicationQuit = false;
    KVPlugins::Internet::KVTimer::ResetForTests();
    KVPlugins::KVCountryUtil::ResetForTests();
    GameVariableAPI::ResetForTests();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { PluginsManager::ResetForTests(); });
}  // namespace
