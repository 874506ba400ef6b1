#pragma once
#include <string>

/// What one store product grants: a base premium amount and a bonus percentage on top of it.
class StoreDataItem {
public:
    std::string m_ItemID;
    double m_offerQty = 0.0;
    int m_iBaseRewardQty = 0;

    explicit StoreDataItem(std::string id) : m_ItemID(std::move(id)) {}

    /// The base plus its bonus percentage, truncated toward zero.
    int GetRewardQuantity() const;
    int GetBaseRewardVal() const { return m_iBaseRewardQty; }
};
