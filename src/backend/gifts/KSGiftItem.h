#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {

/// One gift item: what it is in the game's own terms, and its two flags.
class KSGiftItem {
public:
    OrderedMap<std::string, nlohmann::json> attribs;
    bool auto_process = false;
    bool processed = false;

    /// Reads a flat item object: the flags must be booleans, every other member is an attribute.
    void update(const nlohmann::json& item);
    /// What is sent: "processed", "auto_process", then "item" holding the attributes, in that order.
    nlohmann::ordered_json ToDictionary() const;
    /// The items as a JSON array text of their sent forms.
    static std::string ToJsonArray(const std::vector<std::shared_ptr<KSGiftItem>>& items);
};

}  // namespace Kestrune
