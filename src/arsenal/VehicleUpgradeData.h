#pragma once
#include <tuple>

#include "core/persistence/PlayerData.h"

/// One row of an aircraft progression table: level and XP amount of the level-table row, and the
/// aircraft's health at that level.
class VehicleUpgradeData : public PlayerData {
public:
    float m_healthValue = 0.0f;

    float Health() const { return m_healthValue; }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_level", &VehicleUpgradeData::m_level),
                               JsonField("m_xpAmount", &VehicleUpgradeData::m_xpAmount),
                               JsonField("m_healthValue", &VehicleUpgradeData::m_healthValue));
    }
};
