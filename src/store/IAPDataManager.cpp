/*
 * Finds store products by a linear search through the record list.
 */
#include "store/IAPDataManager.h"

#include "arsenal/PaidObjectData.h"

std::shared_ptr<PaidObjectData> IAPDataManager::GetIAPDataForKey(const std::string& productId) const {
    // Null entries are skipped, and the first record wins if a key is repeated.
    for (const auto& r : m_iapData)
        if (r && r->m_key == productId) return r;
    return nullptr;
}

float IAPDataManager::GetGoldCurrencyForKey(const std::string& productId) const {
    auto r = GetIAPDataForKey(productId);
    return r ? static_cast<float>(r->Cost().PremiumCurrecny()) : 0.0f;
}
