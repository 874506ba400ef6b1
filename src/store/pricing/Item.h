#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KVPlugins::Pricing::Deprecated {

/// One entry of the older pricing service's list: y/n flags as texts and up to eleven pairs of currency
/// name and price, held under "Currency1".."Currency11" and "Price1".."Price11".
class Item {
public:
    static constexpr const char* CURRENCY_11 = "Currency11";
    static constexpr const char* PRICE_11 = "Price11";
    static constexpr int CURRENCY_COUNT = 11;
    static constexpr int EXTRA_COUNT = 10;

    std::int64_t ItemId = 0;
    std::optional<std::string> Category;
    std::array<std::optional<std::string>, EXTRA_COUNT> Extras;  ///< "Extra_1".."Extra_10"
    std::optional<std::string> newItem;
    std::optional<std::string> HotSelling;
    std::optional<std::string> ItemName;
    std::optional<std::string> OnSale;
    std::optional<std::string> IsDiscounted;
    std::optional<std::string> DiscountValue;
    std::optional<std::map<std::string, std::string>> Currency;
    std::optional<std::map<std::string, std::int32_t>> Price;
    std::int32_t Order = 0;
    std::int32_t Quantity = 0;

    bool IsOnSale() const { return IsYes(OnSale); }
    bool IsNewItem() const { return IsYes(newItem); }
    bool IsHotSelling() const { return IsYes(HotSelling); }
    bool IsOnDiscount() const { return IsYes(IsDiscounted); }
    std::string Discount() const { return DiscountValue.value_or(""); }
    std::string Name() const { return ItemName.value_or(""); }

    /// "Extra_n", n from 1 to 10; nothing when absent.
    const std::optional<std::string>& Extra(int n) const { return Extras.at(n - 1); }
    /// The price under "Price<n>"; 0 when the map or the key is missing.
    std::int32_t Price_(int n) const;
    /// Writes the price under "Price<n>" when the map exists.
    void SetPrice_(int n, std::int32_t value);
    /// The currency name under "Currency<n>"; empty text when missing.
    std::string Currency_(int n) const;

    std::int32_t Price1() const { return Price_(1); }
    std::int32_t Price2() const { return Price_(2); }
    std::int32_t Price3() const { return Price_(3); }
    void SetPrice1(std::int32_t v) { SetPrice_(1, v); }
    void SetPrice2(std::int32_t v) { SetPrice_(2, v); }
    void SetPrice3(std::int32_t v) { SetPrice_(3, v); }
    std::string Currency1() const { return Currency_(1); }
    std::string Currency2() const { return Currency_(2); }
    std::string Currency3() const { return Currency_(3); }

    /// Currency name to price for every non-empty currency name, 1 to 11.
    std::map<std::string, double> MapPriceWithCurrency() const;
    std::string ToString() const;

private:
    static bool IsYes(const std::optional<std::string>& text);
};

void to_json(nlohmann::json& j, const Item& item);
void from_json(const nlohmann::json& j, Item& item);

}  // namespace KVPlugins::Pricing::Deprecated
