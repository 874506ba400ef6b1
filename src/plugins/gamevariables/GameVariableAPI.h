#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/gamevariables/JsonSchema.h"

namespace KVPlugins::GameVariables {

/// The game-variables client: one request per start, the enciphered saved copy of the last new reply,
/// and the shipped default document beneath both. Main thread only.
class GameVariableAPI {
public:
    using Action = std::function<void()>;
    using OnNewsFeedDownload = GameBalancing::GameBalancingPlugin::OnNewsFeedDownload;

    static constexpr int timeOutJSONReq = 10;
    static constexpr const char* LOCAL_VERSION_KEY = "local_game_variable_version";
    static constexpr const char* LOCAL_COHORT_KEY = "local_cohort_id";
    static constexpr const char* BUILD_VERSION_KEY = "kv_plugin_game_balancing_build_version";

    static std::string fileLocalUpdatedData;
    static std::optional<std::string> pathDefaultData;
    static std::shared_ptr<JsonSchema> jsonSchema;
    static std::map<std::string, std::shared_ptr<CDNFileInfo>> cdnFilesInfoFromLocalDefaultData;

    static void Initialize(const std::string& gameId, const std::string& url,
                           bool shouldDownloadNewsFeedImages, Action completion, bool isNewsFeedsEnabled);
    /// The request address with its fields in order, each value percent-encoded.
    static std::string BuildRequestUrl(const std::string& baseUrl, const std::string& gameId,
                                       bool isNewsFeedsEnabled);
    /// The reply body to a JSON object; nothing when it does not decrypt, parse or say "ok".
    static std::optional<nlohmann::json> ReadReply(const std::optional<Utilities::Bytes>& body);
    /// Applies a delivered reply (or its absence) and calls the completion.
    static void Complete(const std::optional<nlohmann::json>& data, bool shouldDownloadNewsFeedImages,
                         const Action& completion);

    static std::optional<std::string> GetVariableValue(const std::string& variableName);
    static std::optional<std::string> GetFileData(const std::string& fileName, bool isLocalFileEncrypted);
    static std::optional<Utilities::Bytes> GetFileData_Bytes(const std::string& fileName,
                                                             bool isLocalFileEncrypted);
    static std::optional<std::string> GetDefaultFileData(const std::string& fileName,
                                                         bool isLocalFileEncrypted);
    static const JsonSchema::FileList* GetAllRequiredFilesInfo();
    static const std::optional<JsonSchema::FileList>* GetAllFilesInfo();
    static bool IsMD5SameAsDefaultBuildData(const CDNFileInfo& entry);

    static std::shared_ptr<JsonSchema> ParseJSONData(const nlohmann::json& jsonData, bool isServerData);
    static std::optional<JsonSchema::FileList> ParseFilesDataFromJSON(const nlohmann::json& jsonData);
    /// The "newsFeeds" entries ordered by position; nothing when absent, malformed or a position repeats.
    static std::optional<NewsFeedList> ParseNewsFeedsFromJSON(const nlohmann::json& jsonData);

    /// Prepares the list on the plug-in host, fetching missing pictures one at a time; calls back once.
    static void GetNewsFeedList(OnNewsFeedDownload onNewsFeedDownloadCallback, bool shouldLoadImagesInMemory);
    static void DestroyNewsFeedListImages();
    /// The saved copy, else the shipped default document; nothing when neither is a non-empty object.
    static std::optional<nlohmann::json> GetLocalJsonData();
    static std::optional<nlohmann::json> GetDefaultLocalData();

    static void ResetForTests();

private:
    static void SetDefaultDataPath();
    static engine::Routine PrepareNewsFeedList(OnNewsFeedDownload callback, bool shouldLoadImagesInMemory);
    static void InitializeMD5ForFile();
    static bool IsBuildChanged();
    static void UpdateLocalUpdatedJson(const nlohmann::json& data);
    static void ApplyVersionRules(const nlohmann::json& data, const JsonSchema& schema, bool isServerData);
    static std::optional<nlohmann::json> ReadCipherDocument(const std::optional<std::string>& cipherText,
                                                            const std::string& debugLabel);

    static std::optional<nlohmann::json> localJsonData;
    static std::optional<nlohmann::json> defaultLocalJsonData;
    static bool localLoaded, defaultLoaded;
};

}  // namespace KVPlugins::GameVariables
