/*
 * Reads and writes the older list as one JSON object keyed by item name, and looks single items up
 * in the list held by PricingTool.
 */
#include "store/pricing/ItemCollection.h"

#include "store/pricing/PricingTool.h"

namespace KVPlugins::Pricing::Deprecated {

std::optional<Item> ItemCollection::GetItem(const std::string& itemName) const {
    auto inUse = PricingTool::Instance().finalPricingItems;
    if (!inUse) return std::nullopt;
    auto it = inUse->find(itemName);
    if (it == inUse->end()) return std::nullopt;
    return it->second;
}

void to_json(nlohmann::json& j, const ItemCollection& list) {
    j = nlohmann::json::object();
    for (const auto& [name, item] : list) j[name] = item;
}

// Each value goes through the Item reader, which throws on anything but an object. The list is
// cleared beforehand, so such a failure leaves just the items read before the bad one.
void from_json(const nlohmann::json& j, ItemCollection& list) {
    list.clear();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "item list is not an object", &j);
    for (auto it = j.begin(); it != j.end(); ++it) list.emplace(it.key(), it->get<Item>());
}

}  // namespace KVPlugins::Pricing::Deprecated
