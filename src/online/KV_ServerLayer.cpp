/*
 * Keeps the online layer's settings as static state and applies them to the backend manager.
 * Loading takes values from the shipped resource over the built-in defaults, then asks the
 * backend's configuration for an app id or secret key that is still empty. Initialisation loads
 * the settings, makes the settings object and, when the layer is enabled, reads the device values
 * and sets up the manager. A world reset returns all of it to the defaults.
 */
#include "online/KV_ServerLayer.h"

#include <nlohmann/json.hpp>

#include "backend/KSConfiguration.h"
#include "engine/Debug.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/DeviceInfoManager.h"

namespace KV_Async {

namespace {
/// A non-empty text of the file replaces the setting; an empty one keeps what the build set.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string() && !it->get<std::string>().empty()) out = it->get<std::string>();
}
void ReadSeconds(const nlohmann::json& j, const char* key, std::int32_t& out) {
    auto it = j.find(key);
    // Accepts whole numbers from 1 to 3600; 0, 7200 or 20.5 leave the present value. The range is
    // tested at 64 bits, before the value is narrowed to 32.
    if (it != j.end() && it->is_number_integer() && it->get<std::int64_t>() >= 1 &&
        it->get<std::int64_t>() <= 3600)
        out = it->get<std::int32_t>();
}
}  // namespace

void KV_ServerLayer::LoadConfiguration() {
    if (s_configured) return;
    // Set before reading, so a missing or unreadable resource is logged once and not tried again
    // until a reset.
    s_configured = true;
    if (auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE)) {
        auto j = nlohmann::json::parse(asset->text(), nullptr, false);
        if (j.is_object()) {
            ReadText(j, "appId", appId);
            ReadText(j, "secretKey", secretKey);
            ReadText(j, "globalLeaderboardId", globalLeaderboardId);
            ReadText(j, "runningLeagueUrl_KV_Sandbox", runningLeagueUrl_KV_Sandbox);
            ReadText(j, "runningLeagueUrl_KV_Live", runningLeagueUrl_KV_Live);
            ReadText(j, "tokenInfoUrl", tokenInfoUrl);
            ReadSeconds(j, "runningLeagueTimeoutSec", runningLeagueTimeoutSec);
        } else {
            engine::Debug::LogError(std::string("KV_ServerLayer: unreadable settings in ") + RESOURCE);
        }
    } else {
        engine::Debug::LogError(std::string("KV_ServerLayer: settings missing: ") + RESOURCE);
    }
    if (appId.empty() || secretKey.empty()) {
        const auto backend = Kestrune::KSConfiguration::Load();
        // Each value falls back by itself, so an app id from the resource can be paired with a
        // secret key from the backend.
        if (appId.empty()) appId = backend.appId;
        if (secretKey.empty()) secretKey = backend.secretKey;
    }
}

void KV_ServerLayer::Init() {
    if (instance) return;
    LoadConfiguration();
    // Made before the enabled test, so `Instance()` is set even with the layer off; only the
    // device values and the manager are left out then.
    instance.reset(new KV_ServerLayer());
    if (!bEnabled) return;
    // An identifier that cannot be had is stored as empty text.
    deviceID = KVPlugins::DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("");
    gameID = PluginsManager::gameId;
    version = KVPlugins::DeviceInfoManager::GetBuildVersion().value_or("");
    auto* manager = CreateKSManager();
    manager->notification_poll_interval = notificationPollInterval;
    manager->notification_msg_limit = notificationMsgLimit;
}

Kestrune::KSManager* KV_ServerLayer::CreateKSManager() {
    // Loading here as well lets a caller ask for the manager without calling `Init()` first.
    LoadConfiguration();
    if (!kestruneManager) {
        auto* go = engine::GameObject::Create("KSManager");
        kestruneManager = go->AddComponent<Kestrune::KSManager>();
    }
    auto* manager = kestruneManager.get();
    // These run on every call, so a manager already held takes over settings changed since the
    // last one. The sandbox switch picks the environment, and debug output follows it.
    manager->app_id = appId;
    manager->secret_key = secretKey;
    manager->env = bSandbox ? Kestrune::ENVIRONMENT::SANDBOX : Kestrune::ENVIRONMENT::PRODUCTION;
    manager->debug_output = manager->env == Kestrune::ENVIRONMENT::SANDBOX;
    manager->runtimePlatform = Kestrune::KSRuntimePlatform::GOOGLE_ANDROID;
    return manager;
}

void KV_ServerLayer::ResetForTests() {
    instance.reset();
    // Lets the next load read the resource again; without it the texts cleared below would stay
    // empty.
    s_configured = false;
    kestruneManager = nullptr;
    bEnabled = true;
    appId.clear();
    secretKey.clear();
    runningLeagueUrl_KV_Sandbox.clear();
    runningLeagueUrl_KV_Live.clear();
    // The values from here on repeat the initialisers in the class and must change together with
    // them.
    runningLeagueTimeoutSec = 20;
    globalLeaderboardId.clear();
    tokenInfoUrl.clear();
    gameID.clear();
    deviceID.clear();
    version.clear();
    bUseRunningLeagues_KV = true;
    notificationPollInterval = 120;
    notificationMsgLimit = 50;
    bSandbox = true;
    bAutoSyncTime = true;
    syncDurationSec = 300;
    displayName = DisplayName::FirstName;
    bEnableChat = false;
    bEnableGifting = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVServerLayerWithWorld(engine::World::Phase::Reset,
                                                     [] { KV_ServerLayer::ResetForTests(); });
}  // namespace

}  // namespace KV_Async
