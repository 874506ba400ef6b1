/*
 * Asks for the pricing item on every call, so the answer can change between reads.
 */
#include "arsenal/PacksData.h"

#include "store/pricing/PricingPlugin.h"

bool PacksData::CanShowInStore() const {
    auto item = PricingEntry();
    return item ? item->IsOnSale() : m_canShowInStore;
}
