/*
 * Builds a platform entry from a JSON map, keeping each pair in `data` and deriving the
 * cross-platform flag from two of them.
 */
#include "pvp/KV_PlatformConfig.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"

namespace KV_Async {

std::shared_ptr<KV_PlatformConfig> KV_PlatformConfig::Create(
    const std::map<std::string, nlohmann::json>* map) {
    if (!map || map->empty()) return nullptr;
    auto entry = std::make_shared<KV_PlatformConfig>();
    entry->CopyFrom(*map);
    return entry;
}

void KV_PlatformConfig::CopyFrom(const std::map<std::string, nlohmann::json>& map) {
    for (const auto& [key, value] : map) {
        data[key] = value;
        if (key != "game_id" && key != "device") continue;
        // A value that is not a string empties the field, so a null device counts as no device.
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        (key == "game_id" ? game_id : device) = text;
    }
    // Worked out after the loop, once both fields are known.
    bIsCrossPlatform = !game_id.empty() && (device.empty() || TextHelpers::ToLower(device) == "none");
}

}  // namespace KV_Async
