#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "plugins/foundation/Plateform.h"
#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/WWWInfo.h"

namespace KVPlugins {
class ProjectManager;
}

/// The plug-in host's base and the static facade the rest of the game reads server-tuned values, content
/// files, the data folder and the game id through. One host per run, kept across scenes.
class PluginsManager : public engine::Behaviour {
public:
    static constexpr const char* NAME_KV_PLUGINS_MANAGER = "KVPluginManager";
    static constexpr const char* FILE_NAME_KV_PLUGINS_CONFIG = "KVPluginsConfig.txt";
    static constexpr const char* BUILD_VERSION_KEY = "kv_plugin_build_version";

    static inline engine::Event<bool> OnApplicationPaused;
    static inline engine::Ref<PluginsManager> _instance;
    static inline bool hasInitilized = false;
    static inline std::string gameId;
    /// Downloads waiting to be disposed; nothing in the game adds to it.
    static inline std::vector<KVPlugins::WWWInfo> wwwToDestroyList;
    static inline bool isBuildVersionChanged = false;
    static inline std::shared_ptr<KVPlugins::ProjectManager> projectManager;
    static inline engine::Event<std::string> onGPGSUserInfoFetched;
    static inline engine::Event<> onBuildVersionChanged;
    static inline engine::Event<std::string> onDeepLinkActivated;
    static inline bool IsApplicationQuit = false;

    /// The remote game variable's text; absent for an unknown name or while no document exists.
    static std::optional<std::string> GetVariableValue(const std::string& name);
    /// The remote game variable as T; T's default when missing, empty or not convertible (logged).
    template <class T>
    static T GetVariableValue(const std::string& name) {
        return KVPlugins::GameBalancing::GameBalancingPlugin::GetVariableValue<T>(name, T{});
    }
    /// The game variable as T: absent when missing or empty, and when malformed, which `reader` then
    /// reports as a warning (the caller's built-in value stays).
    template <class T>
    static std::optional<T> ReadVariable(const std::string& name, std::string_view reader) {
        auto text = GetVariableValue(name);
        if (!text || text->empty()) return std::nullopt;
        auto value = KVPlugins::Utilities::Util::TryConvertStringTo<T>(*text);
        if (!value) WarnUnreadableVariable(reader, name, *text);
        return value;
    }
    static void WarnUnreadableVariable(std::string_view reader, const std::string& name,
                                       const std::string& text);
    static std::optional<std::string> GetFileData(const std::string& fileName,
                                                  bool isLocalFileEncrypted = false);
    static std::optional<KVPlugins::Utilities::Bytes> GetFileData_Bytes(const std::string& fileName,
                                                                        bool isLocalFileEncrypted);
    /// The news entries in position order with their pictures fetched (and loaded, when asked).
    static void GetNewsFeedList(KVPlugins::GameBalancing::GameBalancingPlugin::OnNewsFeedDownload callback,
                                bool shouldLoadImagesInMemory);
    static void DestroyNewsFeedListImages();
    /// Releases the inbox's reward pictures (defined with the inbox, which sits above the host).
    static void DestroyRewardListImages();
    static std::string GetKVPluginsDataFolderPath();
    static std::string GetFolderPathForDatabase();
    static std::string GetGameId();
    static bool IsBuildVersionChanged() { return isBuildVersionChanged; }
    /// Resets the game-variable and pricing versions and deletes downloaded content, pictures and logs.
    static void DeleteKVPluginsData();
    static bool CheckIfBuildVersionChanged();
    static void ManageKVPluginsDebugger(const std::optional<std::string>& text);
    static void InitializeUtilClasses();
    /// Installs a game-variables document holding just these values (tests and tools).
    static void SetGameVariables(std::map<std::string, std::string> variables);
    static void ResetForTests();
    /// The host's scene object; an error line and nothing when there is no host.
    static engine::GameObject* GetKVPluginManager();
    static PluginsManager* GetManagerScript();
    static void DisableJNILogs();
    static void DestroyWWWObjects();
    /// Copies the plug-ins' data to external storage when the debug file asks for it; the target folder,
    /// or empty text.
    static std::string BackupKVPluginsData(const std::optional<std::string>& debugFileText);
    /// Subscribes to the engine's deep links and handles a launch link at once.
    static void ManageDeepLinkActivity();
    static void onDeepLinkActivated_Internal(std::string link);

    // Messages from the phone side, by name.
    void OnAndroidNativeDialogClicked(std::string data);
    void OnGPGSUserInfoFetched(std::string info);

    virtual void SetPushNotificationStateForIOS(bool on) = 0;
    virtual void DisableJNILogs_Native() = 0;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    /// The base creation steps; the concrete host runs them from its own.
    void CreateBase();
};
