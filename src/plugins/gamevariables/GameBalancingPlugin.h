#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/KVDelegate.h"
#include "plugins/newsfeed/NewsFeed.h"

namespace KVPlugins::GameBalancing {

/// The static facade of the remote game variables and content files.
class GameBalancingPlugin {
public:
    static inline KVDelegate<> OnGameBalancingInitializeComplete;
    static inline KVDelegate<> OnAllRequiredFilesDownloadComplete;
    static inline KVDelegate<const std::string&> OnFileDownloadComplete;
    /// The news entries (or none) and whether there is any.
    using OnNewsFeedDownload = std::function<void(const std::optional<NewsFeedList>&, bool)>;

    static void Initialize(const std::string& language, bool shouldDownloadNewsFeedImages,
                           std::function<void()> callback, bool isNewsFeedsEnabled);
    static std::optional<std::string> GetVariableValue(const std::string& variableName);
    /// The variable's text as T: `defaultValue` when missing or empty, and when it does not convert
    /// (logged).
    template <class T>
    static T GetVariableValue(const std::string& variableName, T defaultValue) {
        return Utilities::Util::ConvertStringTo<T>(GetVariableValue(variableName), defaultValue);
    }
    static std::optional<std::string> GetFileData(const std::string& fileName, bool isLocalFileEncrypted);
    static std::optional<std::string> GetDefaultFileData(const std::string& fileName,
                                                         bool isLocalFileEncrypted);
    static bool IsAllRequiredFilesDownloadComplete();
    static bool IsAllFilesDownloaded();
    static void DownloadNonRequiredFiles();
    /// "GameBalancing->" and the message, its {0}.. filled when arguments are given.
    static void Log(const std::string& msg, const std::vector<KVUtils::Diagnostics::FormatArg>& param = {});

    static void ResetForTests();
};

}  // namespace KVPlugins::GameBalancing
