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
    // No purchase takes grind or premium below zero, so a negative balance is damage; intel may be owed.
    auto balance = [&store](const std::string& name) {
        const int value = store.GetInt(name, 0);
        if (value >= 0) return value;
        store.KeepUnreadable(name, "0", "= " + std::to_string(value) + " is below zero");
        return 0;
    };
    m_grindCurrency = balance(key + "Grind");
    m_premiumCurrency = balance(key + "Premium");
    m_intelCurrency = store.GetInt(key + "Intel", 0);
}
