#include "plugins/gamevariables/GameVariableAPI.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/NetworkUtil.h"

namespace KVPlugins::GameVariables {

using GameBalancing::GameBalancingPlugin;
using KVUtils::Diagnostics::Debug;
using Utilities::Bytes;
using Utilities::Util;

std::string GameVariableAPI::fileLocalUpdatedData;
std::optional<std::string> GameVariableAPI::pathDefaultData;
std::shared_ptr<JsonSchema> GameVariableAPI::jsonSchema;
std::map<std::string, std::shared_ptr<CDNFileInfo>> GameVariableAPI::cdnFilesInfoFromLocalDefaultData;
std::optional<nlohmann::json> GameVariableAPI::localJsonData;
std::optional<nlohmann::json> GameVariableAPI::defaultLocalJsonData;
bool GameVariableAPI::localLoaded = false;
bool GameVariableAPI::defaultLoaded = false;

namespace {

std::string PercentEncode(const std::string& value) {
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// The general decimal form of a float: shortest text that reads back the same ("0", "3", "2.5").
std::string GeneralDecimal(float v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(7);
    s << v;
    return s.str();
}

int StoredCohort() {
    return std::max(0, KVPlayerPref::GetInt(GameVariableAPI::LOCAL_COHORT_KEY, 0));
}

}  // namespace

std::string GameVariableAPI::BuildRequestUrl(const std::string& baseUrl, const std::string& gameId,
                                             bool isNewsFeedsEnabled) {
    const std::pair<const char*, std::string> fields[] = {
        {"gameId", gameId},
        {"uniqueId", DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")},
        {"gameVariableVersion", GeneralDecimal(KVPlayerPref::GetFloat(LOCAL_VERSION_KEY, 0))},
        {"cohortId", std::to_string(StoredCohort())},
        {"buildVersion", DeviceInfoManager::GetBuildVersion().value_or("")},
        {"isNewsFeedRequired", isNewsFeedsEnabled ? "true" : "false"},
        {"language", DeviceInfoManager::GetLanguage()},
    };
    std::string url = baseUrl + "?";
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!first) url += "&";
        first = false;
        url += std::string(name) + "=" + PercentEncode(value);
    }
    return url;
}

void GameVariableAPI::Initialize(const std::string& gameId, const std::string& url,
                                 bool shouldDownloadNewsFeedImages, Action completion,
                                 bool isNewsFeedsEnabled) {
    if (!GameBalancingPlugin::IsAllFilesDownloaded()) {
        GameBalancingPlugin::Log("Initialize->>Initialization/File Downloading already in progress");
        if (completion) completion();
        return;
    }
    try {
        fileLocalUpdatedData = KVRuntarManager::GetKVPluginsDataFolderPath() + "/GameVariable_JSON.bin";
        SetDefaultDataPath();
        InitializeMD5ForFile();
        engine::Behaviour* host = KVRuntarManager::runtarManager.get();
        if (!host) throw std::runtime_error("no routine host for the request");
        NetworkUtil::BytesCallback onReply = [shouldDownloadNewsFeedImages, completion](
                                                 const std::optional<Bytes>& body, ResponseHeader) {
            Complete(ReadReply(body), shouldDownloadNewsFeedImages, completion);
        };
        host->StartCoroutine(NetworkUtil::WebRequest(BuildRequestUrl(url, gameId, isNewsFeedsEnabled), "",
                                                     timeOutJSONReq, onReply, HTTPMethod::GET,
                                                     "GameBalancing.GetJSONFromServer->>", ""));
    } catch (const std::exception& e) {
        GameBalancingPlugin::Log(std::string("Initialize->>Exception:") + e.what());
        if (completion) completion();
    }
}

std::optional<nlohmann::json> GameVariableAPI::ReadReply(const std::optional<Bytes>& body) {
    if (!body) return std::nullopt;
    try {
        auto plain = CryptoUtil::DecryptData(std::string(body->begin(), body->end()));
        if (!plain) throw std::runtime_error("reply could not be decrypted");
        Debug::SaveServerResponse("GVServerResponse", *plain);
        auto data = nlohmann::json::parse(*plain);
        if (!data.is_object()) throw std::runtime_error("reply is not a JSON object");
        if (data.contains("status")) {
            const auto& s = data["status"];
            const std::string status = s.is_string() ? s.get<std::string>() : s.dump();
            if (TextHelpers::ToLower(status) != "ok") return std::nullopt;
        }
        return data;
    } catch (const std::exception& e) {
        GameBalancingPlugin::Log("GetJSONFromServer->>Exception: {0}", {std::string(e.what())});
        return std::nullopt;
    }
}

void GameVariableAPI::Complete(const std::optional<nlohmann::json>& data, bool shouldDownloadNewsFeedImages,
                               const Action& completion) {
    if (data) {
        jsonSchema = ParseJSONData(*data, true);
    } else {
        GameBalancingPlugin::Log("Initialize->>Unable To get data from server, Trying Local data");
        if (auto local = GetLocalJsonData()) jsonSchema = ParseJSONData(*local, false);
        if (!jsonSchema && localJsonData && !localJsonData->empty()) {
            // The saved copy deciphered but does not read: it would fail the same way on every start.
            GameBalancingPlugin::Log(
                "Initialize->>Saved copy is unusable, removed it; reading the shipped data");
            std::error_code ec;
            std::filesystem::remove(fileLocalUpdatedData, ec);
            KVPlayerPref::DeleteKey(LOCAL_VERSION_KEY);
            localJsonData.reset();
            if (auto shipped = GetDefaultLocalData()) jsonSchema = ParseJSONData(*shipped, false);
        }
    }
    if (jsonSchema) {
        jsonSchema->DownloadFiles();
        jsonSchema->UpdateLocalNewsFeedData(shouldDownloadNewsFeedImages);
    } else {
        jsonSchema = std::make_shared<JsonSchema>();
        GameBalancingPlugin::Log("Initialize->>Unable to load Game Variable Data");
    }
    if (completion) completion();
}

void GameVariableAPI::SetDefaultDataPath() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
            pathDefaultData = "ZivorivEvedaData/game_variable_api_files/game_variable_android";
            break;
        case Plateform::IOS:
            pathDefaultData = "ZivorivEvedaData/game_variable_api_files/game_variable_ios";
            break;
        case Plateform::Amazon:
            pathDefaultData = "ZivorivEvedaData/game_variable_api_files/game_variable_amazon";
            break;
        default:
            pathDefaultData.reset();
            break;
    }
    GameBalancingPlugin::Log("SetDefaultDataPath->>Default data path for Game Balancing API: " +
                             pathDefaultData.value_or(""));
}

bool GameVariableAPI::IsBuildChanged() {
    const std::string build = DeviceInfoManager::GetBuildVersion().value_or("");
    if (!KVPlayerPref::HasKey(BUILD_VERSION_KEY)) return build != "-1";
    return KVPlayerPref::GetString(BUILD_VERSION_KEY, "").value_or("") != build;
}

void GameVariableAPI::InitializeMD5ForFile() {
    cdnFilesInfoFromLocalDefaultData.clear();
    auto shipped = GetDefaultLocalData();
    if (!shipped) {
        GameBalancingPlugin::Log("InitializeMD5ForFile->>Error in getting Default KV Game Balancing Data");
        return;
    }
    if (!shipped->contains("files") || !(*shipped)["files"].is_array() || (*shipped)["files"].empty()) {
        GameBalancingPlugin::Log("InitializeMD5ForFile->>No Files Present in Default Json file");
        return;
    }
    for (const auto& entry : (*shipped)["files"]) {
        auto info = std::make_shared<CDNFileInfo>(entry, true);
        cdnFilesInfoFromLocalDefaultData[info->name()] = info;
    }
    if (!IsBuildChanged()) return;
    std::string names;
    for (const auto& [name, info] : cdnFilesInfoFromLocalDefaultData) {
        info->UpdateLocalMD5(info->md5());
        names += "\n" + name;
    }
    if (Debug::DebugLogEnabled())
        GameBalancingPlugin::Log("InitializeMD5ForFile->>Version Changed, Resetting Default MD5: {0}",
                                 {names});
}

bool GameVariableAPI::IsMD5SameAsDefaultBuildData(const CDNFileInfo& entry) {
    auto it = cdnFilesInfoFromLocalDefaultData.find(entry.name());
    return it != cdnFilesInfoFromLocalDefaultData.end() && it->second->md5() == entry.md5();
}

std::optional<nlohmann::json> GameVariableAPI::ReadCipherDocument(
    const std::optional<std::string>& cipherText, const std::string& debugLabel) {
    if (!cipherText || cipherText->empty()) return std::nullopt;
    auto plain = CryptoUtil::DecryptData(cipherText);
    if (!plain) return std::nullopt;
    Debug::SaveServerResponse(debugLabel, *plain);
    auto data = nlohmann::json::parse(*plain, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return std::nullopt;
    return data;
}

std::optional<nlohmann::json> GameVariableAPI::GetDefaultLocalData() {
    if (!defaultLoaded) {
        defaultLoaded = true;
        GameBalancingPlugin::Log("GetLocalDefaultData->>Reading Default Local data");
        if (pathDefaultData)
            defaultLocalJsonData =
                ReadCipherDocument(Util::ReadFileFromResourceFolder(*pathDefaultData), "GVDefaultData");
    }
    if (defaultLocalJsonData && !defaultLocalJsonData->empty()) return defaultLocalJsonData;
    return std::nullopt;
}

std::optional<nlohmann::json> GameVariableAPI::GetLocalJsonData() {
    if (!localLoaded) {
        localLoaded = true;
        GameBalancingPlugin::Log("GetLocalDefaultData->>Reading local Updated data");
        if (Util::IsFileExist(fileLocalUpdatedData))
            localJsonData = ReadCipherDocument(Util::ReadFile(fileLocalUpdatedData, "GameBalancing->>"),
                                               "GVLocalUpdatedData");
    }
    if (localJsonData && !localJsonData->empty()) return localJsonData;
    return GetDefaultLocalData();
}

void GameVariableAPI::UpdateLocalUpdatedJson(const nlohmann::json& data) {
    auto cipher = CryptoUtil::EncryptData(data.dump());
    if (!cipher || cipher->empty()) {
        GameBalancingPlugin::Log("UpdateLocalUpdatedJson->>Unable To save Updated Server Json");
        return;
    }
    // The version is remembered only once the copy it names is on disk, so a failed save is retried.
    if (Util::WriteFile(fileLocalUpdatedData, *cipher, false, "GameBalancing->>UpdateLocalUpdatedJson->>"))
        KVPlayerPref::SetFloat(LOCAL_VERSION_KEY, Util::GetFloatFromJson(data, "gameVariableVersion", -1));
    else
        GameBalancingPlugin::Log("UpdateLocalUpdatedJson->>Unable To save Updated Server Json");
}

void GameVariableAPI::ApplyVersionRules(const nlohmann::json& data, const JsonSchema& schema,
                                        bool isServerData) {
    if (isServerData && schema.gameVariableVersion != KVPlayerPref::GetFloat(LOCAL_VERSION_KEY, 0))
        UpdateLocalUpdatedJson(data);
    if (schema.cohortId != StoredCohort()) KVPlayerPref::SetInt(LOCAL_COHORT_KEY, schema.cohortId);
}

std::optional<JsonSchema::FileList> GameVariableAPI::ParseFilesDataFromJSON(const nlohmann::json& jsonData) {
    if (!jsonData.contains("files") || !jsonData["files"].is_array()) {
        GameBalancingPlugin::Log("ParseFilesDataFromJSON->>No Files Present in Json Response from server");
        return std::nullopt;
    }
    try {
        JsonSchema::FileList list;
        for (const auto& entry : jsonData["files"]) {
            if (!entry.is_object()) throw std::runtime_error("file entry is not an object");
            list.push_back(std::make_shared<CDNFileInfo>(entry));
        }
        std::string listing;
        if (Debug::DebugLogEnabled())
            for (const auto& e : list) listing += "\n" + e->ToString();
        GameBalancingPlugin::Log("ParseFilesDataFromJSON->>CDN Files Data:{0}", {listing});
        return list;
    } catch (const std::exception& e) {
        GameBalancingPlugin::Log("ParseFilesDataFromJSON->>Exception: {0}", {std::string(e.what())});
        return std::nullopt;
    }
}

std::optional<NewsFeedList> GameVariableAPI::ParseNewsFeedsFromJSON(const nlohmann::json& jsonData) {
    if (!jsonData.contains("newsFeeds") || !jsonData["newsFeeds"].is_array()) {
        GameBalancingPlugin::Log("ParseNewsFeedsFromJSON->>No News Feed Present In Json Data");
        return std::nullopt;
    }
    try {
        std::map<int, std::shared_ptr<NewsFeed>> byPosition;
        for (const auto& element : jsonData["newsFeeds"]) {
            auto entry = NewsFeed::Create(element);
            if (!byPosition.emplace(entry->position, entry).second)
                throw std::runtime_error("two news feeds share the position " +
                                         std::to_string(entry->position));
        }
        NewsFeedList list;
        for (auto& [position, entry] : byPosition) list.push_back(std::move(entry));
        return list;
    } catch (const std::exception& e) {
        GameBalancingPlugin::Log("ParseNewsFeedsFromJSON->>Exception: {0}", {std::string(e.what())});
        return std::nullopt;
    }
}

std::shared_ptr<JsonSchema> GameVariableAPI::ParseJSONData(const nlohmann::json& jsonData,
                                                           bool isServerData) {
    try {
        auto schema = std::make_shared<JsonSchema>();
        schema->status = Util::GetStringFromJson(jsonData, "status", "");
        schema->gameVariableVersion = Util::GetFloatFromJson(jsonData, "gameVariableVersion", -1);
        schema->cohortId = Util::GetIntFromJson(jsonData, "cohortId", -1);
        if (jsonData.contains("gameVariables") && !jsonData["gameVariables"].is_null()) {
            if (!jsonData["gameVariables"].is_object())
                throw std::runtime_error("gameVariables is not an object");
            schema->gameVariables = jsonData["gameVariables"];
        }
        schema->newsFeedStatus =
            TextHelpers::ToLower(Util::GetStringFromJson(jsonData, "enabled", "")) == "ok";
        schema->files = ParseFilesDataFromJSON(jsonData);
        schema->newsFeeds = ParseNewsFeedsFromJSON(jsonData);
        if (schema->files) {
            for (const auto& e : *schema->files)
                (e->isRequiredOnLaunch ? schema->requiredFiles : schema->nonRequiredFiles).push_back(e);
            GameBalancingPlugin::Log("ParseJSONData->>Required Files List Size: {0}",
                                     {static_cast<long long>(schema->requiredFiles.size())});
            GameBalancingPlugin::Log("ParseJSONData->>NonRequired Files List Size: {0}",
                                     {static_cast<long long>(schema->nonRequiredFiles.size())});
        }
        if (!schema->gameVariables || schema->gameVariables->empty()) {
            auto local = GetLocalJsonData();
            if (local && local->contains("gameVariables") && (*local)["gameVariables"].is_object())
                schema->gameVariables = (*local)["gameVariables"];
        }
        ApplyVersionRules(jsonData, *schema, isServerData);
        return schema;
    } catch (const std::exception& e) {
        GameBalancingPlugin::Log("ParseJSONData->>Exception: {0}", {std::string(e.what())});
        return nullptr;
    }
}

std::optional<std::string> GameVariableAPI::GetVariableValue(const std::string& variableName) {
    if (!jsonSchema) {
        GameBalancingPlugin::Log("GetVariableValue->>Game Variable API has been not Initialized");
        return std::nullopt;
    }
    return jsonSchema->GetVariableValue(variableName);
}

std::optional<std::string> GameVariableAPI::GetFileData(const std::string& fileName,
                                                        bool isLocalFileEncrypted) {
    if (fileName.find('.') == std::string::npos) {
        GameBalancingPlugin::Log("GetFileData->>File extension is missing in filename: {0}", {fileName});
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (jsonSchema)
        text = jsonSchema->GetFileData(fileName, isLocalFileEncrypted);
    else
        GameBalancingPlugin::Log("GetFileData->>Game Balancing Plugin not initialized, fileName: {0}",
                                 {fileName});
    if (!text || text->empty()) text = JsonSchema::GetLocalFileData(fileName, isLocalFileEncrypted);
    return text;
}

std::optional<Bytes> GameVariableAPI::GetFileData_Bytes(const std::string& fileName,
                                                        bool isLocalFileEncrypted) {
    if (fileName.find('.') == std::string::npos) {
        GameBalancingPlugin::Log("GetFileData_Bytes->>File extension is missing in " + fileName);
        return std::nullopt;
    }
    if (jsonSchema) return jsonSchema->GetFileData_Bytes(fileName, isLocalFileEncrypted);
    GameBalancingPlugin::Log("GetFileData_Bytes->>Game Balancing Plugin not initialized, fileName: {0}",
                             {fileName});
    return JsonSchema::GetLocalFileData_Byte(fileName, isLocalFileEncrypted);
}

std::optional<std::string> GameVariableAPI::GetDefaultFileData(const std::string& fileName,
                                                               bool isLocalFileEncrypted) {
    return JsonSchema::GetLocalFileData(fileName, isLocalFileEncrypted);
}

const JsonSchema::FileList* GameVariableAPI::GetAllRequiredFilesInfo() {
    return jsonSchema ? &jsonSchema->requiredFiles : nullptr;
}

const std::optional<JsonSchema::FileList>* GameVariableAPI::GetAllFilesInfo() {
    return jsonSchema ? &jsonSchema->files : nullptr;
}

void GameVariableAPI::GetNewsFeedList(OnNewsFeedDownload onNewsFeedDownloadCallback,
                                      bool shouldLoadImagesInMemory) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        GameBalancingPlugin::Log("PrepareNewsFeedList->>No routine host, News Feed not prepared");
        if (onNewsFeedDownloadCallback) onNewsFeedDownloadCallback(std::nullopt, false);
        return;
    }
    host->StartCoroutine(
        PrepareNewsFeedList(std::move(onNewsFeedDownloadCallback), shouldLoadImagesInMemory));
}

// Named, not local to the routine below: it keeps the pictures in its frame, and a frame type has linkage.
namespace gamevariableapi {
/// One of a news feed's three pictures, as the preparation walks them.
struct Picture {
    const char* label;
    const std::string& address;
    const char* stem;
    bool downloaded;
    bool loaded;
};
}  // namespace gamevariableapi

engine::Routine GameVariableAPI::PrepareNewsFeedList(OnNewsFeedDownload callback,
                                                     bool shouldLoadImagesInMemory) {
    // Holds the document for the whole preparation, even when a newer one replaces it meanwhile.
    const std::shared_ptr<JsonSchema> schema = jsonSchema;
    if (!schema) {
        GameBalancingPlugin::Log("PrepareNewsFeedList->>Game Variable API has been not Initialized");
        if (callback) callback(std::nullopt, false);
        co_await engine::NextFrame();
        co_return;
    }
    if (!schema->newsFeeds || schema->newsFeeds->empty()) {
        if (callback) callback(NewsFeedList{}, false);
        co_return;
    }
    GameBalancingPlugin::Log("PrepareNewsFeedList->>ServerNewsFeedCount: {0}",
                             {static_cast<long long>(schema->newsFeeds->size())});
    NewsFeedList result;
    for (const auto& entry : *schema->newsFeeds) {
        if (Util::IsNetworkAvailable()) {
            const gamevariableapi::Picture pictures[] = {
                {"Banner", entry->urlBanner, NewsFeed::FILE_NAME_BANNER, entry->IsBannerImageDownloaded(),
                 entry->textureBanner != nullptr},
                {"Thumbnail", entry->urlThumbnail, NewsFeed::FILE_NAME_THUMBNAIL,
                 entry->IsThumbnailImageDownloaded(), entry->textureThumbnail != nullptr},
                {"Preview", entry->urlPreview, NewsFeed::FILE_NAME_PREVIEW, entry->IsPreviewImageDownloaded(),
                 entry->texturePreview != nullptr},
            };
            for (const auto& picture : pictures) {
                if (!picture.downloaded) {
                    GameBalancingPlugin::Log(std::string("PrepareNewsFeedList->>Downloading ") +
                                             picture.label + " images for News Feed: " + entry->name);
                    auto routine =
                        entry->DownloadImage(picture.address, picture.stem, shouldLoadImagesInMemory);
                    co_await routine;
                    GameBalancingPlugin::Log(std::string("PrepareNewsFeedList->>Downloading Complete for ") +
                                             picture.label + " images for News Feed: " + entry->name);
                } else if (shouldLoadImagesInMemory && !picture.loaded) {
                    // A picture already on disk is read into its texture for a caller that shows it.
                    auto routine = entry->DownloadImage(picture.address, picture.stem, true);
                    co_await routine;
                }
            }
        }
        result.push_back(entry);
    }
    GameBalancingPlugin::Log("PrepareNewsFeedList->>Returning News Feed Count: " +
                             std::to_string(result.size()));
    const bool any = !result.empty();
    if (callback) callback(result, any);
}

void GameVariableAPI::DestroyNewsFeedListImages() {
    if (!jsonSchema || !jsonSchema->newsFeeds || jsonSchema->newsFeeds->empty()) return;
    for (const auto& entry : *jsonSchema->newsFeeds) {
        Util::DestroyTexture(entry->textureBanner);
        Util::DestroyTexture(entry->textureThumbnail);
        Util::DestroyTexture(entry->texturePreview);
    }
    GameBalancingPlugin::Log("DestroyNewsFeedListImages->>Successfully Deleted News Feed Images");
}

void GameVariableAPI::ResetForTests() {
    fileLocalUpdatedData.clear();
    pathDefaultData.reset();
    jsonSchema.reset();
    cdnFilesInfoFromLocalDefaultData.clear();
    localJsonData.reset();
    defaultLocalJsonData.reset();
    localLoaded = defaultLoaded = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { GameVariableAPI::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::GameVariables
