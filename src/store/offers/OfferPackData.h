#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// One featured-offer entry: a pack, its discount in whole percent and its chance in percent of the draw.
class OfferPackData {
public:
    std::string m_PackKey;
    int m_DiscountPercent = 0;
    float m_Probability = 0.0f;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_PackKey", &OfferPackData::m_PackKey),
                               JsonField("m_DiscountPercent", &OfferPackData::m_DiscountPercent),
                               JsonField("m_Probability", &OfferPackData::m_Probability));
    }
};
