/*
 * Turns one entry of the older pricing list into JSON and back, and answers price and currency
 * questions by building numbered keys such as "Price3". Prices and currency names sit in two
 * separate optional maps that are joined by the shared number, so a price means something only
 * next to the currency of the same number. Missing maps or keys give 0 or an empty text instead of
 * an error. The JSON writer uses the same lookups for its derived values.
 */
#include "store/pricing/Item.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins::Pricing::Deprecated {

// Absent text counts as no. "y" and "Y" both pass, while "yes" or "true" do not, because the whole
// text is compared.
bool Item::IsYes(const std::optional<std::string>& text) {
    return text && TextHelpers::ToLower(*text) == "y";
}

std::int32_t Item::Price_(int n) const {
    if (!Price) return 0;
    auto it = Price->find("Price" + std::to_string(n));
    return it == Price->end() ? 0 : it->second;
}

// Without a price map the value is dropped silently; with one, a missing key is created and an
// existing one overwritten.
void Item::SetPrice_(int n, std::int32_t value) {
    if (Price) (*Price)["Price" + std::to_string(n)] = value;
}

std::string Item::Currency_(int n) const {
    if (!Currency) return {};
    auto it = Currency->find("Currency" + std::to_string(n));
    return it == Currency->end() ? std::string() : it->second;
}

std::map<std::string, double> Item::MapPriceWithCurrency() const {
    std::map<std::string, double> out;
    for (int n = 1; n <= CURRENCY_COUNT; ++n) {
        const std::string name = Currency_(n);
        // emplace keeps the first entry for a name. If "Currency1" and "Currency3" both name the
        // same currency, with prices 5 and 9, the result holds 5. A named currency without a price
        // is listed at 0.
        if (!name.empty()) out.emplace(name, Price_(n));
    }
    return out;
}

std::string Item::ToString() const {
    return nlohmann::json(*this).dump();
}

// Fields under their own names, then the readable properties; only the fields are read back.
void to_json(nlohmann::json& j, const Item& item) {
    j = nlohmann::json::object();
    j["ItemId"] = item.ItemId;
    j["Category"] = item.Category;
    for (int n = 1; n <= Item::EXTRA_COUNT; ++n) j["Extra_" + std::to_string(n)] = item.Extra(n);
    j["newItem"] = item.newItem;
    j["HotSelling"] = item.HotSelling;
    j["ItemName"] = item.ItemName;
    j["OnSale"] = item.OnSale;
    j["IsDiscounted"] = item.IsDiscounted;
    j["DiscountValue"] = item.DiscountValue;
    j["Currency"] = item.Currency;
    j["Price"] = item.Price;
    j["Order"] = item.Order;
    j["Quantity"] = item.Quantity;
    j["IsOnSale"] = item.IsOnSale();
    j["IsNewItem"] = item.IsNewItem();
    j["IsHotSelling"] = item.IsHotSelling();
    j["IsOnDiscount"] = item.IsOnDiscount();
    j["Discount"] = item.Discount();
    j["Name"] = item.Name();
    // All numbered pairs are written flat as well as inside the two maps, so absent ones appear as
    // 0 and an empty text.
    for (int n = 1; n <= Item::CURRENCY_COUNT; ++n) {
        j["Price" + std::to_string(n)] = item.Price_(n);
        j["Currency" + std::to_string(n)] = item.Currency_(n);
    }
}

void from_json(const nlohmann::json& j, Item& item) {
    // The reset comes first so that nothing from an earlier use of the object survives; when the
    // type check below throws, the caller is left with a default item.
    item = Item();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "item is not an object", &j);
    KVJsonHelper::ReadMember(j, "ItemId", item.ItemId);
    KVJsonHelper::ReadMember(j, "Category", item.Category);
    for (int n = 1; n <= Item::EXTRA_COUNT; ++n) {
        const std::string key = "Extra_" + std::to_string(n);
        // Keys count from 1 and the array from 0, so "Extra_1" lands in Extras[0] and "Extra_10"
        // in Extras[9].
        KVJsonHelper::ReadMember(j, key.c_str(), item.Extras[n - 1]);
    }
    KVJsonHelper::ReadMember(j, "newItem", item.newItem);
    KVJsonHelper::ReadMember(j, "HotSelling", item.HotSelling);
    KVJsonHelper::ReadMember(j, "ItemName", item.ItemName);
    KVJsonHelper::ReadMember(j, "OnSale", item.OnSale);
    KVJsonHelper::ReadMember(j, "IsDiscounted", item.IsDiscounted);
    KVJsonHelper::ReadMember(j, "DiscountValue", item.DiscountValue);
    KVJsonHelper::ReadMember(j, "Currency", item.Currency);
    KVJsonHelper::ReadMember(j, "Price", item.Price);
    KVJsonHelper::ReadMember(j, "Order", item.Order);
    KVJsonHelper::ReadMember(j, "Quantity", item.Quantity);
}

}  // namespace KVPlugins::Pricing::Deprecated
