#pragma once
#include <tuple>

#include "arsenal/PaidObjectData.h"

/// One level of an upgrade ladder: its key names the level, `Index` is its level number, and it sets one
/// stat to `m_upgradeValue` while raising the threat rating.
class UpgradeContainer : public PaidObjectData {
public:
    float m_upgradeValue = 0.0f;
    int m_threatRatingUpgrade = 0;
    float m_upgradeDisplayValue = 0.0f;

    float UpgradeValue() const { return m_upgradeValue; }
    int ThreatRatingUpgrade() const { return m_threatRatingUpgrade; }
    float UpgradeDisplayValue() const { return m_upgradeDisplayValue; }

    static auto JsonFields() {
        using U = UpgradeContainer;
        return std::tuple_cat(PaidObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_upgradeValue", &U::m_upgradeValue),
                                              JsonField("m_threatRatingUpgrade", &U::m_threatRatingUpgrade),
                                              JsonField("m_upgradeDisplayValue", &U::m_upgradeDisplayValue)));
    }
};
