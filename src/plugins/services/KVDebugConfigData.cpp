/*
 * Turns the developer's debug text into one shared settings object and applies it on request.
 * ParseJsonData keeps the first text that parses; the flag queries then read that object, and
 * SetStagingUrls writes its addresses into the project configuration. Parsing does not apply the
 * addresses: that is a separate call, and it does nothing until the project configuration exists.
 */
#include "plugins/services/KVDebugConfigData.h"

#include <algorithm>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetKVDebugConfigDataWithWorld(engine::World::Phase::Reset,
                                                         [] { KVDebugConfigData::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;

std::shared_ptr<KVDebugConfigData> KVDebugConfigData::_instance;

std::shared_ptr<KVDebugConfigData> KVDebugConfigData::ParseJsonData(const std::optional<std::string>& text) {
    // An empty text gives back what is held already, which may be null.
    if (_instance || !text || text->empty()) return _instance;
    if (!engine::Application::isDebugBuild()) {
        Debug::Log("KVDebugConfigData.ParseJsonData()->>Ignored outside a debug build");
        return nullptr;
    }
    Debug::Log("KVDebugConfigData.ParseJsonData()->>DataToParse" + *text);
    try {
        auto parsed =
            std::make_shared<KVDebugConfigData>(nlohmann::json::parse(*text).get<KVDebugConfigData>());
        // Lowercased here because IsDebugFlagExist lowercases just the flag it is asked for:
        // "KVPluginsLogs" in the text is stored as "kvpluginslogs" and found.
        if (parsed->debugFlags)
            for (auto& flag : *parsed->debugFlags) flag = TextHelpers::ToLower(flag);
        // Reached when both parsing and conversion succeeded. After a failure nothing is held, so
        // a later text is still tried.
        _instance = parsed;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    return _instance;
}

bool KVDebugConfigData::IsDebugFlagExist(const std::string& flag) const {
    if (flag.empty() || !debugFlags) return false;
    const std::string lower = TextHelpers::ToLower(flag);
    return std::find(debugFlags->begin(), debugFlags->end(), lower) != debugFlags->end();
}

bool KVDebugConfigData::ShouldBackupKVPluginsPrefData() const {
    return DeviceInfoManager::GetPlatform() == Plateform::Android && IsDebugFlagExist("kvpluginsdatabackup");
}

void KVDebugConfigData::SetStagingUrls() const {
    auto config = ProjectManager::GetInstance();
    if (!config) return;
    // Takes the target by reference, so the shared configuration itself changes for its other
    // users. The address it replaces is not kept here.
    auto put = [](std::string& target, const std::string& staging) {
        if (!staging.empty()) target = staging;
    };
    put(config->kvaCheckUrl, stagingKvaCheckUrl);
    put(config->kvaSendUrlDefaultAndroid, stagingKvaSendUrlDefaultAndroid);
    put(config->kvaSendUrlDefaultiOS, stagingKvaSendUrlDefaultiOS);
    put(config->pricingToolUrl, stagingPricingToolUrl);
    put(config->pricingToolUrl_v2, stagingPricingToolUrl_v2);
    put(config->gameVariableApiUrl, stagingGameVariableApiUrl);
    put(config->inboxSystemUrl, stagingInboxSystemUrl);
    put(config->qrCodeUrlDomain, stagingQrCodeUrlDomain);
    put(config->countryUrl, stagingCountryUrl);
    put(config->newsFeedPluginUrl, stagingNewsFeedPluginUrl);
    put(config->currencyUrl, stagingCurrencyUrl);
    put(config->tickerSystemUrl, stagingTickerSystemUrl);
    put(config->pushNotificationUrl, stagingPushNotificationUrl);
    put(config->liveEventsUrl, stagingLiveEventsUrl);
}

}  // namespace KVPlugins
