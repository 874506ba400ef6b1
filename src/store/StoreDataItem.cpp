/*
 * Adds the percentage bonus to a product's base: 50 at 15% gives 57.
 */
#include "store/StoreDataItem.h"

int StoreDataItem::GetRewardQuantity() const {
    if (m_offerQty > 0.0)
        return static_cast<int>(m_offerQty * m_iBaseRewardQty / 100.0 +
                                static_cast<double>(m_iBaseRewardQty));
    return m_iBaseRewardQty;
}
