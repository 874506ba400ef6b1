#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace KV_Async {

/// A league configuration entry that keeps one JSON object of its data as it came.
template <class Self>
class KV_DataConfig {
public:
    std::map<std::string, nlohmann::json> data;

    /// None for a missing or empty map.
    static std::shared_ptr<Self> Create(const std::map<std::string, nlohmann::json>* map) {
        if (!map || map->empty()) return nullptr;
        auto entry = std::make_shared<Self>();
        entry->CopyFrom(*map);
        return entry;
    }
    /// Every key and value; a key already present takes the new value.
    void CopyFrom(const std::map<std::string, nlohmann::json>& map) {
        for (const auto& [key, value] : map) data[key] = value;
    }
};

/// An entry of kind "rewards".
class KV_RewardConfig : public KV_DataConfig<KV_RewardConfig> {};
/// An entry of kind "custom".
class KV_CustomConfig : public KV_DataConfig<KV_CustomConfig> {};
/// An entry of kind "eligibility".
class KV_EligiblityConfig : public KV_DataConfig<KV_EligiblityConfig> {};

}  // namespace KV_Async
