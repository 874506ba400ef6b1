#include "plugins/gamevariables/JsonSchema.h"

#include <filesystem>
#include <set>

#include "engine/content/Resources.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/CryptoUtil.h"

namespace KVPlugins::GameVariables {

using GameBalancing::GameBalancingPlugin;
using Utilities::Bytes;
using Utilities::Util;

std::optional<std::string> JsonSchema::folderLocalCDNFilesPath;
std::string JsonSchema::folderDefaultCDNFilesPath = "ZivorivEvedaData/game_variable_api_files/cdn_files/";

namespace {

// Holds the entry for as long as its download runs, even when a newer document replaces this one.
engine::Routine RunDownload(std::shared_ptr<CDNFileInfo> entry) {
    auto routine = entry->DownloadFile_Bytes();
    co_await routine;
}

}  // namespace

JsonSchema::JsonSchema() {
    SetFolderPaths();
    Util::CreateDirectory(newsFeedLocalDataFolder());
}

void JsonSchema::SetFolderPaths() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::None:
        case Plateform::Android:
            folderLocalCDNFilesPath = "ZivorivEvedaData/game_variable_api_files/cdn_files_android/";
            break;
        case Plateform::IOS:
            folderLocalCDNFilesPath = "ZivorivEvedaData/game_variable_api_files/cdn_files_ios/";
            break;
        case Plateform::Amazon:
            folderLocalCDNFilesPath = "ZivorivEvedaData/game_variable_api_files/cdn_files_amazon/";
            break;
        default:
            folderLocalCDNFilesPath.reset();
            break;
    }
    folderDefaultCDNFilesPath = "ZivorivEvedaData/game_variable_api_files/cdn_files/";
}

std::optional<std::string> JsonSchema::getVariableValue(
    const std::string& variableName, const std::optional<std::string>& defaultValue) const {
    if (!gameVariables || !gameVariables->is_object()) return defaultValue;
    auto it = gameVariables->find(variableName);
    if (it == gameVariables->end()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    auto text = Util::ValueText(*it);
    return text ? text : defaultValue;
}

void JsonSchema::DownloadFiles() {
    if (!files) return;
    if (requiredFiles.empty() || GameBalancingPlugin::IsAllRequiredFilesDownloadComplete())
        StartFilesDownload(nonRequiredFiles);
    else
        StartFilesDownload(requiredFiles);
}

void JsonSchema::StartFilesDownload(const FileList& fileList) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        GameBalancingPlugin::Log("StartFilesDownload->>No routine host, downloads not started");
        return;
    }
    for (const auto& entry : fileList)
        if (entry && entry->shouldDownloadFile) host->StartCoroutine(RunDownload(entry));
}

int JsonSchema::GetFileIndex(const std::string& fileName) const {
    if (!files) return -1;
    for (std::size_t i = 0; i < files->size(); ++i)
        if ((*files)[i]->name() == fileName) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> JsonSchema::GetFileData(const std::string& fileName, bool) const {
    const int index = GetFileIndex(fileName);
    if (index == -1) return std::nullopt;
    GameBalancingPlugin::Log(
        "GetFileData->>Find File at {0}, Location in array, Will read data, fileName: {1}",
        {index, fileName});
    const std::string path = (*files)[index]->GenerateLocalPath();
    if (!Util::IsFileExist(path)) return std::nullopt;
    auto text = Util::ReadFile(path, "GameBalancing->>GetFileData->>");
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::optional<Bytes> JsonSchema::GetFileData_Bytes(const std::string& fileName,
                                                   bool isLocalFileEncrypted) const {
    const int index = GetFileIndex(fileName);
    if (index != -1) {
        GameBalancingPlugin::Log(
            "GetFileData_Bytes->>Find File at {0}, Location in array, Will read data, fileName: {1}",
            {index, fileName});
        const std::string path = (*files)[index]->GenerateLocalPath();
        if (Util::IsFileExist(path))
            if (auto bytes = Util::ReadFile_Bytes(path, "GameBalancing->>GetFileData_Bytes->>");
                bytes && !bytes->empty())
                return bytes;
    }
    if (auto shipped = GetLocalFileData_Byte(fileName, isLocalFileEncrypted)) return shipped;
    GameBalancingPlugin::Log("GetFileData_Bytes->>Didn't Find File: {0}", {fileName});
    return std::nullopt;
}

std::optional<std::string> JsonSchema::GetLocalFileData(const std::string& fileName,
                                                        bool isLocalFileEncrypted) {
    SetFolderPaths();
    // Most files ship only in the platform-independent folder: a miss in the platform's is expected, not
    // warned.
    const std::string platformPath = folderLocalCDNFilesPath.value_or("") + fileName;
    std::optional<std::string> text;
    if (engine::Resources::Exists(Util::ResourcePathOf(platformPath)))
        text = Util::ReadFileFromResourceFolder(platformPath);
    if (!text || text->empty()) {
        GameBalancingPlugin::Log(
            "GameBalancing->>GetLocalFileData->>Didn't Find File in Plateform Specific Folder, Now reading "
            "platform "
            "independent folder, fileName: {0}",
            {fileName});
        text = Util::ReadFileFromResourceFolder(folderDefaultCDNFilesPath + fileName);
    }
    if (!text || text->empty()) {
        GameBalancingPlugin::Log("GameBalancing->>GetLocalFileData->>Didn't Find File in any location: {0}",
                                 {fileName});
        return std::nullopt;
    }
    if (isLocalFileEncrypted) return CryptoUtil::DecryptData(text);
    return text;
}

std::optional<Bytes> JsonSchema::GetLocalFileData_Byte(const std::string& fileName, bool) {
    SetFolderPaths();
    const std::string platformPath = folderLocalCDNFilesPath.value_or("") + fileName;
    std::optional<Bytes> bytes;
    if (engine::Resources::Exists(Util::ResourcePathOf(platformPath)))
        bytes = Util::ReadFileFromResourceFolder_Bytes(platformPath);
    if (!bytes || bytes->empty()) {
        GameBalancingPlugin::Log(
            "GameBalancing->>GetLocalFileData_Byte->>Didn't Find File in Plateform Specific Folder, Now "
            "reading "
            "platform independent folder, fileName: {0}",
            {fileName});
        bytes = Util::ReadFileFromResourceFolder_Bytes(folderDefaultCDNFilesPath + fileName);
    }
    if (!bytes || bytes->empty()) {
        GameBalancingPlugin::Log(
            "GameBalancing->>GetLocalFileData_Byte->>Didn't Find File in any location: {0}", {fileName});
        return std::nullopt;
    }
    return bytes;
}

std::string JsonSchema::newsFeedLocalJsonDataPath() {
    return KVRuntarManager::GetKVPluginsDataFolderPath() + "/updated_news_feed_data.txt";
}

std::string JsonSchema::newsFeedLocalDataFolder() {
    return NewsFeed::NewsFeedsRootFolder();
}

void JsonSchema::UpdateLocalNewsFeedData(bool shouldDownloadNewsFeedImages) {
    if (!newsFeeds) {
        GameBalancingPlugin::Log("UpdateLocalNewsFeedData->>Latest News Feed List is Empty");
        return;
    }
    const NewsFeedList saved = ReadLocalNewsFeeds();
    if (!saved.empty()) {
        GameBalancingPlugin::Log("UpdateLocalNewsFeedData->>Start Checking For News Feed updates");
        for (const auto& entry : *newsFeeds) {
            auto old =
                std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s->id == entry->id; });
            if (old == saved.end()) continue;
            if ((*old)->version == entry->version && (*old)->language == entry->language) continue;
            GameBalancingPlugin::Log(
                "UpdateLocalNewsFeedData->>{0}, Updating new Images for News Feed:{1}, Language:{2}",
                {entry->version, entry->name, entry->language});
            DeleteNewsFeedData(entry->id);
            entry->DeleteStoredIsNewFlagValue();
            entry->Reset_CanShowFlag();
        }
    } else {
        GameBalancingPlugin::Log("UpdateLocalNewsFeedData->>Local News Feed List is Empty");
    }
    DeleteGarbageNewsFeedData();
    UpdateLocalNewsFeedJson();
    if (shouldDownloadNewsFeedImages) DownloadNewsFeedImages(false);
}

NewsFeedList JsonSchema::ReadLocalNewsFeeds() {
    NewsFeedList list;
    const std::string path = newsFeedLocalJsonDataPath();
    if (!Util::IsFileExist(path)) return list;
    auto text = Util::ReadFile(path, "GameBalancing->>ReadLocalNewsFeeds->>");
    if (!text || text->empty()) return list;
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_array()) {
        GameBalancingPlugin::Log("UpdateLocalNewsFeedData->>Saved News Feed data is unreadable");
        return list;
    }
    for (const auto& element : data) {
        try {
            list.push_back(NewsFeed::Create(element));
        } catch (const std::exception& e) {
            GameBalancingPlugin::Log("UpdateLocalNewsFeedData->>Exception: {0}", {std::string(e.what())});
        }
    }
    return list;
}

void JsonSchema::DeleteNewsFeedData(int feedId) {
    GameBalancingPlugin::Log("DeleteNewsFeedData->>Deleting data for News Feed: {0}", {feedId});
    const std::string folder = newsFeedLocalDataFolder() + std::to_string(feedId);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) Util::DeleteDirectory(folder, true);
}

void JsonSchema::DeleteGarbageNewsFeedData() const {
    std::set<std::string> listed;
    for (const auto& entry : *newsFeeds) listed.insert(std::to_string(entry->id));
    std::error_code ec;
    std::vector<std::filesystem::path> unlisted;
    for (const auto& sub : std::filesystem::directory_iterator(newsFeedLocalDataFolder(), ec))
        if (sub.is_directory(ec) && !listed.count(sub.path().filename().string()))
            unlisted.push_back(sub.path());
    for (const auto& folder : unlisted) {
        GameBalancingPlugin::Log("DeleteGarbageNewsFeedData->>Deleting data for {0}",
                                 {folder.filename().string()});
        Util::DeleteDirectory(folder.string(), true);
    }
}

void JsonSchema::UpdateLocalNewsFeedJson() const {
    GameBalancingPlugin::Log("UpdateLocalNewsFeedJson->>Updating Local News Feed Json");
    nlohmann::json array = nlohmann::json::array();
    for (const auto& entry : *newsFeeds) array.push_back(entry->serverNewsFeedData);
    Util::WriteFile(newsFeedLocalJsonDataPath(), array.dump(), false,
                    "GameBalancing->>UpdateLocalNewsFeedJson->>");
}

void JsonSchema::DownloadNewsFeedImages(bool shouldLoadInMemory) {
    if (!newsFeeds) return;
    for (const auto& entry : *newsFeeds) entry->DownloadImages(shouldLoadInMemory);
}

}  // namespace KVPlugins::GameVariables
