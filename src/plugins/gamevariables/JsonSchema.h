#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/CDNFileInfo.h"
#include "plugins/newsfeed/NewsFeed.h"

namespace KVPlugins::GameVariables {

/// The parsed game-variables document: variable values, content files split into required-at-launch and
/// the rest, the resolution of a content-file name to its downloaded or shipped copy, and the news feed
/// ordered by position with its saved copy and picture folders.
class JsonSchema {
public:
    using FileList = std::vector<std::shared_ptr<CDNFileInfo>>;

    JsonSchema();

    std::string status;
    float gameVariableVersion = -1;
    int cohortId = -1;
    bool newsFeedStatus = false;
    std::optional<nlohmann::json> gameVariables;
    std::optional<FileList> files;
    FileList requiredFiles, nonRequiredFiles;
    /// Ordered by ascending position; absent when the document has no usable list.
    std::optional<NewsFeedList> newsFeeds;

    static std::optional<std::string> folderLocalCDNFilesPath;
    static std::string folderDefaultCDNFilesPath;

    /// The value's text for the name (exact match), else the default.
    std::optional<std::string> getVariableValue(const std::string& variableName,
                                                const std::optional<std::string>& defaultValue) const;
    std::optional<std::string> GetVariableValue(const std::string& variableName) const {
        return getVariableValue(variableName, std::nullopt);
    }

    void DownloadFiles();
    void StartFilesDownload(const FileList& fileList);
    /// Position of the first listed entry of that name; -1 when none.
    int GetFileIndex(const std::string& fileName) const;
    std::optional<std::string> GetFileData(const std::string& fileName, bool isLocalFileEncrypted) const;
    std::optional<Utilities::Bytes> GetFileData_Bytes(const std::string& fileName,
                                                      bool isLocalFileEncrypted) const;

    /// The copy shipped with the app: platform folder, then the common folder.
    static std::optional<std::string> GetLocalFileData(const std::string& fileName,
                                                       bool isLocalFileEncrypted);
    static std::optional<Utilities::Bytes> GetLocalFileData_Byte(const std::string& fileName,
                                                                 bool isLocalFileEncrypted);
    static void SetFolderPaths();

    /// The saved copy of the last list: the entries' objects as the service sent them.
    static std::string newsFeedLocalJsonDataPath();
    static std::string newsFeedLocalDataFolder();
    /// Replaces the pictures of entries whose version or language changed, drops the folders of entries
    /// no longer listed, saves the new list and, when asked, downloads every entry's pictures.
    void UpdateLocalNewsFeedData(bool shouldDownloadNewsFeedImages);
    void DownloadNewsFeedImages(bool shouldLoadInMemory);

private:
    static NewsFeedList ReadLocalNewsFeeds();
    static void DeleteNewsFeedData(int feedId);
    void DeleteGarbageNewsFeedData() const;
    void UpdateLocalNewsFeedJson() const;
};

}  // namespace KVPlugins::GameVariables
