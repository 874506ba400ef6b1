/*
 * Gathers game and device details for an account deletion request and turns them into encrypted
 * text. The constructor fills in what it can find, identities are added through devData, IsValid
 * checks the required parts, and ToJson encrypts what PlainJson builds.
 */
#include "engagement/deleteaccount/DataToSend.h"

#include <nlohmann/json.hpp>

#include "plugins/PluginsManager.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KV::DeleteAccount {

std::string DataToSend::ToString(Environment env) {
    switch (env) {
        case Environment::Dev:
            return "Dev";
        case Environment::Staging:
            return "Staging";
        default:
            return "Prod";
    }
}

DataToSend::DataToSend(Environment environment) : env(ToString(environment)) {
    // Without a project the name stays unset and is written as null.
    if (auto project = KVPlugins::ProjectManager::GetInstance()) gameName = project->gameName;
    buildVersion = KVPlugins::DeviceInfoManager::GetBuildVersion();
    gameId = PluginsManager::GetGameId();
    deviceId = KVPlugins::DeviceInfoManager::GetDeviceUniqueIdentifier();
}

bool DataToSend::IsValid() const {
    // The game name and build version are not required; devData has to exist but may hold no
    // identities.
    return devData && gameId && !gameId->empty() && deviceId && !deviceId->empty();
}

std::string DataToSend::PlainJson() const {
    auto text = [](const std::optional<std::string>& v) { return v ? nlohmann::ordered_json(*v) : nullptr; };
    // The ordered type writes the keys in the order they are assigned below.
    nlohmann::ordered_json j;
    j["devData"] = devData ? devData->ToJson() : nlohmann::ordered_json(nullptr);
    j["gameName"] = text(gameName);
    j["buildVersion"] = text(buildVersion);
    j["gameId"] = text(gameId);
    j["deviceId"] = text(deviceId);
    j["env"] = env;
    return j.dump();
}

std::string DataToSend::ToJson() const {
    return KVPlugins::CryptoUtil::EncryptData(PlainJson()).value_or("");
}

}  // namespace KV::DeleteAccount
