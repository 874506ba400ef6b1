/*
 * Answers questions about price, level, direct purchase and discount by fetching the pricing item
 * for the record's key on each call, then falling back to a stored field or a neutral value.
 * Pricing data arrives as text and doubles, so ParseInt, ExtraField and PriceAmount check and
 * convert it before it becomes an int. The crate questions use the record's own list and never
 * touch the pricing item.
 */
#include "arsenal/PaidObjectData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/foundations/TextHelpers.h"
#include "engine/Engine.h"
#include "plugins/foundation/Util.h"
#include "store/pricing/PricingPlugin.h"

namespace {

using KVPlugins::Pricing::PricingPlugin;

/// A decimal 32-bit number with blanks around it and a leading sign allowed, in no culture's own form.
std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = TextHelpers::Trim(text, TextHelpers::kWhiteSpace);
    std::string_view s = trimmed;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be used up: "12abc" stops early and "3000000000" does not fit 32 bits,
    // so both give nothing.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::shared_ptr<KVPlugins::Pricing::PricingItem> PaidObjectData::PricingEntry() const {
    return PricingPlugin::Instance().GetItem(m_key);
}

// For "5;12;x", index 1 gives 12, index 2 gives nothing because "x" is no number, and index 3
// gives nothing because the fields run out.
std::optional<int> PaidObjectData::ExtraField(const std::string& text, std::size_t index) {
    std::string_view rest = text;
    for (std::size_t i = 0;; ++i) {
        const auto cut = rest.find(';');
        const std::string_view field = rest.substr(0, cut);
        if (i == index) return ParseInt(field);
        // This exit must come before the cut: npos + 1 wraps to 0, so the last field would be read
        // again as the following ones.
        if (cut == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(cut + 1);
    }
}

int PaidObjectData::PriceAmount(double price, const std::string& key, const char* currency) {
    // A price below zero would pay the player on purchase.
    if (!std::isfinite(price) || price < 0) {
        engine::Debug::LogError("PaidObjectData: price " + std::to_string(price) + " of " + currency +
                                " for " + key + " is not a usable amount; read as 0");
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, because converting a double outside the range of int is undefined
    // behaviour. Below the limit, 2.5 becomes 2 and 3.5 becomes 4.
    if (price >= kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(KVPlugins::Utilities::Util::RoundHalfEven(price));
}

CurrencyHolder PaidObjectData::Cost() const {
    auto item = PricingEntry();
    if (!item) return m_costOfObject;
    CurrencyHolder cost;
    cost.m_grindCurrency = PriceAmount(item->GetPrice("grind"), m_key, "grind");
    cost.m_intelCurrency = PriceAmount(item->GetPrice("intel"), m_key, "intel");
    cost.m_premiumCurrency = PriceAmount(item->GetPrice("premium"), m_key, "premium");
    return cost;
}

int PaidObjectData::LevelRequired() const {
    auto item = PricingEntry();
    if (!item) return m_levelRequired;
    // An `Extra_1` of "7;15" gives level 15, while "7" has no second field and keeps the catalogue
    // level.
    return ExtraField(item->Extra_1(), 1).value_or(m_levelRequired);
}

bool PaidObjectData::GetBackendDirectIAP() const {
    auto item = PricingEntry();
    if (!item) return false;
    const auto first = ExtraField(item->Extra_2(), 0);
    return first && *first > 0 && !m_AndroidIapId.empty();
}

bool PaidObjectData::IsDirectIap() const {
    return GetBackendDirectIAP();
}

bool PaidObjectData::IsItemOnDiscount() const {
    auto item = PricingEntry();
    return item && item->IsOnDiscount();
}

float PaidObjectData::GetDiscountForItem() const {
    auto item = PricingEntry();
    if (!item) return 0.0f;
    const std::string text = TextHelpers::Trim(item->Discount(), TextHelpers::kWhiteSpace);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end test rejects text such as "25%", and the finite test is needed because from_chars
    // also reads "inf" and "nan".
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return 0.0f;
    return static_cast<float>(v);
}

bool PaidObjectData::IsEligibleForGatcha(const std::string& crateKey) const {
    for (const auto& g : m_gatchaValues)
        if (g.m_gatchaID == crateKey) return true;
    return false;
}

// The first entry for the crate wins. A result of 0 can mean unlisted or listed with 0;
// IsEligibleForGatcha tells the two apart.
float PaidObjectData::GetGatchaProbablity(const std::string& crateKey) const {
    for (const auto& g : m_gatchaValues)
        if (g.m_gatchaID == crateKey) return g.m_probablity;
    return 0.0f;
}
