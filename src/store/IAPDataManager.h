#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "core/persistence/JsonRecord.h"

class PaidObjectData;

/// The catalogue's store products: one record per product id, whose premium cost is what it grants.
class IAPDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<PaidObjectData>> m_iapData;

    const std::vector<std::shared_ptr<PaidObjectData>>& IAPData() const { return m_iapData; }
    void SetIAPData(std::vector<std::shared_ptr<PaidObjectData>> v) { m_iapData = std::move(v); }

    std::shared_ptr<PaidObjectData> GetIAPDataForKey(const std::string& productId) const;
    /// The premium value of the product's cost; 0 when there is no record.
    float GetGoldCurrencyForKey(const std::string& productId) const;

    static auto JsonFields() { return std::make_tuple(JsonField("m_iapData", &IAPDataManager::m_iapData)); }
};
