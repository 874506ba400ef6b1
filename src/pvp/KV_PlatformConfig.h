#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace KV_Async {

/// An entry of kind "platform": which game and device a league runs for.
class KV_PlatformConfig {
public:
    std::map<std::string, nlohmann::json> data;
    std::string game_id;
    std::string device;
    bool bIsCrossPlatform = false;

    /// None for a missing or empty map.
    static std::shared_ptr<KV_PlatformConfig> Create(const std::map<std::string, nlohmann::json>* map);
    /// A game id with no device, or the device "none" in any case, runs on every platform.
    void CopyFrom(const std::map<std::string, nlohmann::json>& map);
    bool IsCrossPlatform() const { return bIsCrossPlatform; }
};

}  // namespace KV_Async
