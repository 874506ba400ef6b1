#include "plugins/gamevariables/JsonSchema.h"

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
    Util::CreateDirectory(KVRuntarManager::GetKVPluginsDataFolderPath() + "/News_Feeds_Images/");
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
    engine::MonoBehaviour* host = KVRuntarManager::runtarManager.get();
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
    std::optional<std::string> text =
        Util::ReadFileFromResourceFolder(folderLocalCDNFilesPath.value_or("") + fileName);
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
    auto bytes = Util::ReadFileFromResourceFolder_Bytes(folderLocalCDNFilesPath.value_or("") + fileName);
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

}  // namespace KVPlugins::GameVariables
