#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

/// The developer's debug file "KVPluginsConfig.txt": debug flags and staging addresses. It switches
/// addresses and turns on detail logging, so it is honoured only in a debug build.
class KVDebugConfigData {
public:
    std::optional<std::vector<std::string>> debugFlags;
    std::string stagingKvaCheckUrl, stagingKvaSendUrlDefaultAndroid, stagingKvaSendUrlDefaultiOS,
        stagingPricingToolUrl, stagingPricingToolUrl_v2, stagingGameVariableApiUrl, stagingInboxSystemUrl,
        stagingQrCodeUrlDomain, stagingCountryUrl, stagingNewsFeedPluginUrl, stagingCurrencyUrl,
        stagingTickerSystemUrl, stagingPushNotificationUrl, stagingLiveEventsUrl;

    /// The first configuration parsed in this run (later texts are ignored); nothing in a release build.
    static std::shared_ptr<KVDebugConfigData> ParseJsonData(const std::optional<std::string>& text);
    static std::shared_ptr<KVDebugConfigData> Current() { return _instance; }

    bool IsDebugFlagExist(const std::string& flag) const;
    bool ShouldBackupKVPluginsPrefData() const;
    bool IsLogEnabled() const { return IsDebugFlagExist("kvpluginslogs"); }
    /// Copies every non-empty staging address over the loaded project configuration's address.
    void SetStagingUrls() const;
    static void ResetForTests() { _instance.reset(); }

private:
    static std::shared_ptr<KVDebugConfigData> _instance;
};

KV_JSON_RECORD(KVDebugConfigData, debugFlags, stagingKvaCheckUrl, stagingKvaSendUrlDefaultAndroid,
               stagingKvaSendUrlDefaultiOS, stagingPricingToolUrl, stagingPricingToolUrl_v2,
               stagingGameVariableApiUrl, stagingInboxSystemUrl, stagingQrCodeUrlDomain, stagingCountryUrl,
               stagingNewsFeedPluginUrl, stagingCurrencyUrl, stagingTickerSystemUrl,
               stagingPushNotificationUrl, stagingLiveEventsUrl)

}  // namespace KVPlugins
