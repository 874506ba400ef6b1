/*
 * Holds one catalogue item, converts it from the older format and to and from JSON, and looks up
 * its prices and extras by name. Both arrive as JSON texts nested inside the item and are parsed
 * into maps on the first lookup, after which the maps answer. An item made from an older entry
 * gets its maps filled directly and needs no parsing. Lookups report problems as 0 or an empty
 * text rather than by throwing.
 */
#include "store/pricing/PricingItem.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"
#include "store/pricing/Item.h"

namespace KVPlugins::Pricing {

using KVUtils::Diagnostics::Debug;

namespace {

/// The name as given, then in lower case, then in upper case.
template <class Map>
auto Find(const Map& map, const std::string& name) {
    // The case changes apply to the requested name, not to the keys. Asking for "Gold" finds a key
    // "gold" or "GOLD", but asking for "gold" does not find "Gold".
    auto it = map.find(name);
    if (it == map.end()) it = map.find(TextHelpers::ToLower(name));
    if (it == map.end()) it = map.find(TextHelpers::ToUpper(name));
    return it;
}

template <class V>
void Read(const nlohmann::json& j, const char* key, V& out) {
    auto it = j.find(key);
    // Absent and null members leave the target at its default; a value of the wrong type makes
    // get_to throw, which fails the whole item.
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

PricingItem::PricingItem(const Deprecated::Item& legacy)
    : categoryName(legacy.Category.value_or("")),
      itemName(legacy.ItemName.value_or("")),
      discountAmount(legacy.DiscountValue.value_or("")),
      isNewItem(legacy.IsNewItem()),
      isHotSale(legacy.IsHotSelling()),
      isOnSale(legacy.IsOnSale()),
      isDiscounted(legacy.IsOnDiscount()),
      quantity(legacy.Quantity),
      itemOrder(legacy.Order) {
    extrasDict.emplace();
    for (int n = 1; n <= Deprecated::Item::EXTRA_COUNT; ++n)
        (*extrasDict)["Extra_" + std::to_string(n)] = legacy.Extra(n);
    currenciesDict = legacy.MapPriceWithCurrency();
}

// Not const, because the first lookup may fill currenciesDict. The map is kept afterwards, so
// changing the currencies text later has no effect on prices already parsed.
double PricingItem::GetPrice(const std::string& currencyName) {
    try {
        if (!currenciesDict && !currencies.empty()) {
            try {
                // The conversion is all or nothing: one price that is not a number makes it throw,
                // the map stays unset and every currency reads as 0.
                currenciesDict = nlohmann::json::parse(currencies).get<std::map<std::string, double>>();
            } catch (const std::exception&) {
                // Left unmade: the next read tries again.
            }
        }
        if (!currenciesDict) return 0;
        auto it = Find(*currenciesDict, currencyName);
        // An unknown currency gives 0, which a caller cannot tell from a real price of 0.
        return it == currenciesDict->end() ? 0 : it->second;
    } catch (const std::exception& e) {
        Debug::Log(std::string("PricingItem->>GetExtra->>GetPrice: ") + e.what());
        return 0;
    }
}

std::string PricingItem::GetExtra(const std::string& extraName) {
    try {
        if (!extrasDict && !extras.empty()) {
            try {
                const auto parsed = nlohmann::json::parse(extras);
                // Valid JSON that is not an object leaves the map unset, so the lookup gives an
                // empty text.
                if (parsed.is_object()) {
                    std::map<std::string, std::optional<std::string>> map;
                    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
                        // A nested object or array rejects the whole set. With {"a":"1","b":[2]}
                        // the local map is thrown away before it reaches extrasDict, so even "a"
                        // reads as empty.
                        if (it->is_structured()) throw std::invalid_argument("extra value is not a text");
                        map[it.key()] = Utilities::Util::ValueText(*it);
                    }
                    extrasDict = std::move(map);
                }
            } catch (const std::exception&) {
                // Left unmade: the next read tries again.
            }
        }
        if (!extrasDict) return {};
        auto it = Find(*extrasDict, extraName);
        return it == extrasDict->end() ? std::string() : it->second.value_or("");
    } catch (const std::exception& e) {
        Debug::Log(std::string("PricingItem->>GetExtra->>Exception: ") + e.what());
        return {};
    }
}

std::string PricingItem::ToJsonString() const {
    return nlohmann::json(*this).dump();
}

// The service's keys; the store flag and the hot-sale mark travel as "isOnSell" and "isHotSell". The maps
// are parsed forms of the texts and never travel. Empty and default values are left out.
void to_json(nlohmann::json& j, const PricingItem& item) {
    j = nlohmann::json::object();
    // Leaving a value out is enough to restore it, because from_json starts from a default item
    // and fills in just the keys it finds.
    if (!item.categoryName.empty()) j["categoryName"] = item.categoryName;
    if (!item.itemName.empty()) j["itemName"] = item.itemName;
    if (item.isNewItem) j["isNewItem"] = true;
    if (item.isHotSale) j["isHotSell"] = true;
    if (item.isOnSale) j["isOnSell"] = true;
    if (item.itemOrder != 0) j["itemOrder"] = item.itemOrder;
    if (!item.currencies.empty()) j["currencies"] = item.currencies;
    if (!item.extras.empty()) j["extras"] = item.extras;
}

void from_json(const nlohmann::json& j, PricingItem& item) {
    // Starting afresh also discards maps parsed from earlier texts, which would otherwise keep
    // answering lookups with old prices and extras.
    item = PricingItem();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "pricing item is not an object", &j);
    Read(j, "categoryName", item.categoryName);
    Read(j, "itemName", item.itemName);
    Read(j, "isNewItem", item.isNewItem);
    Read(j, "isHotSell", item.isHotSale);
    Read(j, "isOnSell", item.isOnSale);
    Read(j, "itemOrder", item.itemOrder);
    Read(j, "currencies", item.currencies);
    Read(j, "extras", item.extras);
}

}  // namespace KVPlugins::Pricing
