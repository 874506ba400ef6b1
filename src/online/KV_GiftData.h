#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {
class KSGiftItem;
}

namespace KV_Async {

/// What a gift holds: its expiry and free content, always with an "expiry" entry.
class KV_GiftData {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GiftData";

    std::string type = TypeName;
    std::int64_t expiryTimeStamp = 0;  ///< Unix seconds; 0 = never
    OrderedMap<std::string, nlohmann::json> customData;

    KV_GiftData() { customData.Set("expiry", "0"); }
    explicit KV_GiftData(std::int64_t expirySeconds) : expiryTimeStamp(expirySeconds) {
        customData.Set("expiry", std::to_string(expirySeconds));
    }

    /// The gift item of the data: "auto_process" and "processed" become its flags, the rest its
    /// attributes; none for no data or empty custom data.
    static std::shared_ptr<Kestrune::KSGiftItem> Create(const KV_GiftData* data);
    static std::shared_ptr<KV_GiftData> Create(const std::string& json);
    /// Writes the item's attributes into the custom data and takes "expiry" as the expiry.
    void Fill(const Kestrune::KSGiftItem& item);

    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
};

}  // namespace KV_Async
