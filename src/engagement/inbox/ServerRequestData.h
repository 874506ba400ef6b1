/*
 * Builds the JSON body of an inbox request from optional texts, mapping each field to the name
 * used on the wire.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KVPlugins::InboxSystem {

/// The inbox request; members without a value are left out.
struct ServerRequestData {
    std::optional<std::string> deviceId;
    std::optional<std::string> gameId;
    std::optional<std::string> version;
    std::optional<std::string> language;
    std::optional<std::string> rewardVersion;

    nlohmann::json ToJson() const {
        nlohmann::json j = nlohmann::json::object();
        // Only an absent optional is skipped; a present but empty string is still written, as "".
        auto put = [&j](const char* key, const std::optional<std::string>& v) {
            if (v) j[key] = *v;
        };
        put("unique_id", deviceId);
        put("game_id", gameId);
        put("version", version);
        put("lan", language);
        put("rewardVersion", rewardVersion);
        return j;
    }
};

}  // namespace KVPlugins::InboxSystem
