#include "core/persistence/CurrencyHolder.h"

#include "core/persistence/DataSaveUtility.h"

void CurrencyHolder::AddCurrency(const CurrencyHolder& other) {
    m_grindCurrency += other.m_grindCurrency;
    m_premiumCurrency += other.m_premiumCurrency;
    m_intelCurrency += other.m_intelCurrency;
}

CurrencyItem CurrencyHolder::GetNonZeroCurrency() const {
    if (m_premiumCurrency >= 1) return {eCurrencyType::PREMIUM, m_premiumCurrency};
    if (m_grindCurrency >= 1) return {eCurrencyType::GRIND, m_grindCurrency};
    if (m_intelCurrency >= 1) return {eCurrencyType::INTEL, m_intelCurrency};
    return {};
}

void CurrencyHolder::SaveCurrency(const std::string& key) const {
    auto& store = DataSaveUtility::Instance();
    store.SetInt(key + "Grind", m_grindCurrency);
    store.SetInt(key + "Premium", m_premiumCurrency);
    store.SetInt(key + "Intel", m_intelCurrency);
}

void CurrencyHolder::LoadCurrency(const std::string& key) {
    auto& store = DataSaveUtility::Instance();
    // A balance below zero is one play can leave (intel lost to attacks while away, a charge made without a
    // check): it loads as saved. Only a value that is no 32-bit whole number is damage, which the store
    // refuses with its line.
    m_grindCurrency = store.GetInt(key + "Grind", 0);
    m_premiumCurrency = store.GetInt(key + "Premium", 0);
    m_intelCurrency = store.GetInt(key + "Intel", 0);
}
