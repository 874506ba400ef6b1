/*
 * Offers the game a static front to GameVariableAPI: start-up and value or file lookups are passed
 * on, while download progress is worked out here from the state flags of the file entries.
 * CDNFileInfo calls back into it when a download ends, to ask whether the required files are
 * complete and to start the others. The static events are shared by all callers and are cleared
 * together with the API's state when a world is reset.
 */
#include "plugins/gamevariables/GameBalancingPlugin.h"

#include "engine/core/World.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins::GameBalancing {

using GameVariables::GameVariableAPI;
using KVUtils::Diagnostics::Debug;

// The language is set before the API starts, so it is in place for whatever that call does.
// Without a project, the game id and address are passed as empty strings.
void GameBalancingPlugin::Initialize(const std::string& language, bool shouldDownloadNewsFeedImages,
                                     std::function<void()> callback, bool isNewsFeedsEnabled) {
    DeviceInfoManager::language = language;
    auto project = ProjectManager::GetInstance();
    const std::string gameId = project ? project->GameId() : std::string();
    const std::string url = project ? project->gameVariableApiUrl : std::string();
    GameVariableAPI::Initialize(
        gameId, url, shouldDownloadNewsFeedImages,
        [callback] {
            // Subscribers of the shared event run before the caller's own callback, which may be
            // empty. The callback is captured by copy, so it can run after Initialize has
            // returned.
            OnGameBalancingInitializeComplete.Invoke();
            if (callback) callback();
        },
        isNewsFeedsEnabled);
    // Stored last; moving it up would let the API's Initialize see the current build version in
    // place of the one saved before.
    KVPlayerPref::SetString(GameVariableAPI::BUILD_VERSION_KEY, DeviceInfoManager::GetBuildVersion());
}

std::optional<std::string> GameBalancingPlugin::GetVariableValue(const std::string& variableName) {
    return GameVariableAPI::GetVariableValue(variableName);
}

std::optional<std::string> GameBalancingPlugin::GetFileData(const std::string& fileName,
                                                            bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData(fileName, isLocalFileEncrypted);
}

std::optional<std::string> GameBalancingPlugin::GetDefaultFileData(const std::string& fileName,
                                                                   bool isLocalFileEncrypted) {
    return GameVariableAPI::GetDefaultFileData(fileName, isLocalFileEncrypted);
}

// No list at all counts as complete. The loop does not stop at the first missing file, so that the
// log shows the state of each one.
bool GameBalancingPlugin::IsAllRequiredFilesDownloadComplete() {
    const auto* required = GameVariableAPI::GetAllRequiredFilesInfo();
    if (!required) {
        Log("IsAllRequiredFilesDownloaded->>Returning True");
        return true;
    }
    bool result = true;
    for (const auto& e : *required) {
        Log("IsAllRequiredFilesDownloadComplete->>FileName: {0}, isRequiredOnLaunch: {1}, isFileDownloaded: "
            "{2}",
            {e->name(), e->isRequiredOnLaunch, e->isFileDownloaded});
        if (e->isRequiredOnLaunch && !e->isFileDownloaded) result = false;
    }
    Log("IsAllRequiredFilesDownloaded->>Returning: {0}", {result});
    return result;
}

// Only a file that should be downloaded and is not yet there counts as open; one with both flags
// false does not hold the result back.
bool GameBalancingPlugin::IsAllFilesDownloaded() {
    const auto* files = GameVariableAPI::GetAllFilesInfo();
    if (!files || !*files) return true;
    bool result = true;
    for (const auto& e : **files)
        if (!e->isFileDownloaded && e->shouldDownloadFile) result = false;
    Log("IsAllFilesDownloaded->>Returning Result: {0}", {result});
    return result;
}

// The local schema copy is used throughout, and without a schema or its file list nothing is
// started.
void GameBalancingPlugin::DownloadNonRequiredFiles() {
    Log("DownloadNonRequiredFiles->>Calling Non Required Files Download Function");
    auto schema = GameVariableAPI::jsonSchema;
    if (!schema || !schema->files) return;
    Log("DownloadNonRequiredFiles->>ListSize: {0}",
        {static_cast<long long>(schema->nonRequiredFiles.size())});
    schema->StartFilesDownload(schema->nonRequiredFiles);
}

void GameBalancingPlugin::Log(const std::string& msg,
                              const std::vector<KVUtils::Diagnostics::FormatArg>& param) {
    // Without parameters the message is logged as it stands, so braces in an exception text are
    // not taken for placeholders.
    if (param.empty()) {
        Debug::Log("GameBalancing->" + msg);
        return;
    }
    std::string error;
    auto text = Debug::Format(msg, param, &error);
    if (!text)
        Debug::Log("GameBalancing->Exception: " + error);
    else
        Debug::Log("GameBalancing->" + *text);
}

void GameBalancingPlugin::ResetForTests() {
    OnGameBalancingInitializeComplete.Clear();
    OnAllRequiredFilesDownloadComplete.Clear();
    OnFileDownloadComplete.Clear();
    GameVariableAPI::ResetForTests();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { GameBalancingPlugin::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::GameBalancing
