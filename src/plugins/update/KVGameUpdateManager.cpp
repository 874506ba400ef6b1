/*
 * Fetches the update settings from a game variable, keeps the evaluated record in a static pointer
 * and opens the store page from it. CheckForGameUpdate has to run before OpenAppStore, which
 * otherwise finds no record and only logs.
 */
#include "plugins/update/KVGameUpdateManager.h"

#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins::GameUpdate {

using KVUtils::Diagnostics::Debug;

std::shared_ptr<GameUpdateConfigData> KVGameUpdateManager::CheckForGameUpdate() {
    // Dropped first, so a variable that has since gone missing or empty can't leave the earlier
    // record in use.
    configData.reset();
    auto text = PluginsManager::GetVariableValue("forceUpdateConfig");
    if (text && !text->empty()) {
        Debug::Log("KVGameUpdateManager.ParseConfigFile()->>Data Received: " + *text);
        configData = GameUpdateConfigData::ParseGameUpdateConfigData(*text);
    }
    Debug::Log("KVGameUpdateManager.ParseConfigFile()->>" +
               (configData ? configData->ToJson() : std::string("Null")) + ", returning empty data");
    // Comes after the log line, which can therefore still show "Null" when there was no text.
    if (!configData) configData = std::make_shared<GameUpdateConfigData>();
    return configData;
}

// Needs only a store address; whether an update is due is left for the caller to check.
void KVGameUpdateManager::OpenAppStore() {
    const std::string url = configData ? configData->AppStoreUrl() : std::string();
    if (url.empty()) {
        Debug::Log(
            "KVGameUpdateManager.OpenAppStore()->>Not Supportted to Current Platform, or url is empty");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace KVPlugins::GameUpdate
