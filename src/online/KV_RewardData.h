/*
 * Holds a reward's expiry time and free JSON content, and converts both from and to JSON text.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace KV_Async {

/// A reward's expiry and free content.
class KV_RewardData {
public:
    static constexpr const char* TypeName = "KV_Async.KV_RewardData";

    std::string type = TypeName;
    std::int64_t expireOn = 0;
    // May hold a JSON value of another kind; the default is an empty text, not null.
    nlohmann::ordered_json customData = "";

    static std::shared_ptr<KV_RewardData> Create(const std::string& json);
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
};

}  // namespace KV_Async
