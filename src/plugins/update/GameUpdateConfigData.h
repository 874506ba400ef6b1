#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KVPlugins::GameUpdate {

/// The evaluated "forceUpdateConfig" game variable: which build players should have, where to get it,
/// and whether this player is asked to update.
class GameUpdateConfigData {
public:
    static constexpr const char* SKIP_VERSION_KEY = "forceUpdateSkipVersion";

    /// A fresh record: the player's country, the data folder and the app's build version.
    GameUpdateConfigData();

    std::string DeviceCountry;
    std::string folderPath;
    std::map<std::string, std::vector<std::string>> localizationDataDict;
    std::string CurrentBuildVersion;
    std::string NewVersion;
    std::string AppStoreUrlAndroid, AppStoreUrlIOS, AppStoreUrlAmazon;
    bool IsVersionChanged = false;
    std::string LocalizationFileUrl;
    std::map<std::string, std::string> Images;
    bool IsForceUpdate = false;
    bool IsSDKEnable = false;
    std::vector<std::string> EligibleCountry;
    std::vector<std::string> ExcludedVersions;

    static std::shared_ptr<GameUpdateConfigData> ParseGameUpdateConfigData(const std::string& text);
    bool CheckForVersionChanged();
    bool IsAppStoreUrlAssigned() const;
    static bool IsVersionSkipped(const std::string& newVersion);
    /// The store address of the running platform; empty elsewhere.
    std::string AppStoreUrl() const;
    std::string ToJson() const;
};

}  // namespace KVPlugins::GameUpdate
