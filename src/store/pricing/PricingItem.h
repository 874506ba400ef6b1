#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KVPlugins::Pricing {

namespace Deprecated {
class Item;
}

/// One pricing entry: store flags, prices by currency name and extra fields by name. Prices and extras
/// arrive as JSON texts and are parsed on first read. Main thread only once handed over.
class PricingItem {
public:
    std::string categoryName;
    std::string itemName;
    std::string discountAmount;
    bool isNewItem = false;
    bool isHotSale = false;
    bool isOnSale = false;
    bool isDiscounted = false;
    std::int32_t quantity = 0;
    std::int32_t itemOrder = 0;
    std::string currencies;
    std::string extras;
    std::optional<std::map<std::string, double>> currenciesDict;
    /// An absent value is a stored null.
    std::optional<std::map<std::string, std::optional<std::string>>> extrasDict;

    PricingItem() = default;
    /// Converted from a legacy item: both maps filled at once, both texts empty.
    explicit PricingItem(const Deprecated::Item& legacy);

    const std::string& Discount() const { return discountAmount; }
    bool IsOnSale() const { return isOnSale; }
    bool IsOnDiscount() const { return isDiscounted; }
    std::string Extra_1() { return GetExtra("Extra_1"); }
    std::string Extra_2() { return GetExtra("Extra_2"); }
    std::string Extra_3() { return GetExtra("Extra_3"); }
    std::string Extra_4() { return GetExtra("Extra_4"); }
    void SetName(const std::string& name) { itemName = name; }

    /// The price in that currency (as given, else lower case, else upper case); 0 when there is none.
    double GetPrice(const std::string& currencyName);
    /// The extra field (same lookup); empty text when there is none.
    std::string GetExtra(const std::string& extraName);

    /// Null and default values left out.
    std::string ToJsonString() const;
    std::string ToString() const { return ToJsonString(); }
};

void to_json(nlohmann::json& j, const PricingItem& item);
void from_json(const nlohmann::json& j, PricingItem& item);

}  // namespace KVPlugins::Pricing
