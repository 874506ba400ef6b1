#pragma once
#include <string>
#include <tuple>

#include "core/persistence/CurrencyItem.h"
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

    int GrindCurrency() const { return m_grindCurrency; }
    void SetGrindCurrency(int v) { m_grindCurrency = v; }
    int PremiumCurrecny() const { return m_premiumCurrency; }
    void SetPremiumCurrecny(int v) { m_premiumCurrency = v; }
    int IntelCurrency() const { return m_intelCurrency; }
    void SetIntelCurrency(int v) { m_intelCurrency = v; }

    /// Adds the three amounts, without limits.
    void AddCurrency(const CurrencyHolder& other);
    /// The first amount of at least 1, tested premium, grind, intel; (PREMIUM, 0) when none is.
    CurrencyItem GetNonZeroCurrency() const;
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
