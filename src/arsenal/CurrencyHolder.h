#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// Whole amounts of the three currencies.
class CurrencyHolder {
public:
    int m_grindCurrency = 0;
    int m_premiumCurrency = 0;
    int m_intelCurrency = 0;

    CurrencyHolder() = default;
    CurrencyHolder(int grind, int premium, int intel)
        : m_grindCurrency(grind), m_premiumCurrency(premium), m_intelCurrency(intel) {}

    /// Adds the three amounts, without limits.
    void AddCurrency(const CurrencyHolder& other);
    /// Writes K "Grind", K "Premium", K "Intel".
    void SaveCurrency(const std::string& key) const;
    /// Reads them back, 0 when missing.
    void LoadCurrency(const std::string& key);

    bool operator==(const CurrencyHolder&) const = default;

    static auto JsonFields() {
        return std::make_tuple(JsonField("GrindCurrency", &CurrencyHolder::m_grindCurrency),
                               JsonField("PremiumCurrecny", &CurrencyHolder::m_premiumCurrency),
                               JsonField("IntelCurrency", &CurrencyHolder::m_intelCurrency));
    }
};
