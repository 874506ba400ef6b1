#pragma once
#include <map>
#include <optional>
#include <string>

#include "store/pricing/Item.h"

namespace KVPlugins::Pricing::Deprecated {

/// The older service's list: item name to item.
class ItemCollection : public std::map<std::string, Item> {
public:
    /// The item under exactly that name in the legacy client's list in use, whatever collection it is
    /// called on; nothing when absent.
    std::optional<Item> GetItem(const std::string& itemName) const;
};

void to_json(nlohmann::json& j, const ItemCollection& list);
void from_json(const nlohmann::json& j, ItemCollection& list);

}  // namespace KVPlugins::Pricing::Deprecated
