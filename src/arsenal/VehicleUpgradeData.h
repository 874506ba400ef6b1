#pragma once
#include "core/persistence/PlayerData.h"

/// One row of an aircraft XP table: a level-table row with a health value.
class VehicleUpgradeData : public PlayerData {
public:
    float m_health = 0.0f;
};
