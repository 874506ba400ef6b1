#pragma once
#include <memory>
#include <optional>
#include <string>

#include "plugins/foundation/KVJsonHelper.h"
#include "plugins/foundation/Plateform.h"

namespace KVPlugins {

/// The shipped project configuration: the game's name, the backend game id per platform and the
/// addresses of the maker's services. Loaded from the "kv_game_info" resource on first use.
class ProjectManager {
public:
    static constexpr const char* RESOURCE_FOLDER = "ZivorivEvedaData/kv_plugins_config_info/";

    std::string gameName;
    std::string gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS;
    std::string platformIndependentGameId;
    std::string kvaCheckUrl;
    std::string kvaSendUrlDefaultAndroid, kvaSendUrlDefaultiOS;
    std::string pricingToolUrl;
    std::string pricingToolUrl_v2;
    std::string gameVariableApiUrl;
    std::string inboxSystemUrl;
    /// The redeem service and the account-deactivation page (deployment settings).
    std::string redeemRewardUrl;
    std::string deleteAccountUrl;
    std::string abPluginUrl;
    std::string qrCodeUrlDomain;
    std::string countryUrl;
    std::string newsFeedPluginUrl;
    std::string currencyUrl;
    std::string tickerSystemUrl;
    std::string androidProjectId;
    std::string pushNotificationUrl;
    std::string leaderboardUrl, liveEventsUrl;
    Plateform platform = Plateform::None;
    std::string facebookAppId, facebookAppName, facebookClientToken;
    std::string baseCDNUrlForImages;

    static std::optional<std::string> originalJsonData;
    /// The base of the default analytics send address (a build setting).
    static std::string defaultKvaBaseUrl;

    /// The configuration, loaded on first use; nothing when the resource is missing or unreadable.
    static std::shared_ptr<ProjectManager> GetInstance();
    static std::shared_ptr<ProjectManager> Instance() { return GetInstance(); }

    /// The game id of the configuration's platform; empty text (with an error line) for None.
    std::string GameId() const;
    std::string GetDefaultUrlToSendKVA() const;

    static std::shared_ptr<ProjectManager> ReadJsonData();
    static std::shared_ptr<ProjectManager> ReadJsonData(const std::string& text);
    /// The resource's name: the last listed one whose name contains "kv_game_info".
    static std::optional<std::string> GetFileName();
    static void ResetForTests();

private:
    static std::shared_ptr<ProjectManager> _instance;
};

KV_JSON_RECORD(ProjectManager, gameName, gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS,
               platformIndependentGameId, kvaCheckUrl, kvaSendUrlDefaultAndroid, kvaSendUrlDefaultiOS,
               pricingToolUrl, pricingToolUrl_v2, gameVariableApiUrl, inboxSystemUrl, redeemRewardUrl,
               deleteAccountUrl, abPluginUrl, qrCodeUrlDomain, countryUrl, newsFeedPluginUrl, currencyUrl,
               tickerSystemUrl, androidProjectId, pushNotificationUrl, leaderboardUrl, liveEventsUrl,
               platform, facebookAppId, facebookAppName, facebookClientToken, baseCDNUrlForImages)

}  // namespace KVPlugins
