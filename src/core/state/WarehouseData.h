#pragma once
#include "arsenal/VehicleDataManager.h"
#include "arsenal/WeaponDataManager.h"
#include "core/persistence/PlayerDataManager.h"
#include "engine/Engine.h"
#include "missions/MissionDataManager.h"
#include "pvp/PVPProgressionManager.h"

/// The built-in catalogue asset: aircraft, weapons, the player level table, the campaign and the
/// player-base progression.
class WarehouseData : public engine::DataAsset {
public:
    VehicleDataManager m_vehicleDataManager;
    WeaponDataManager m_weaponDataManager;
    PlayerDataManager m_playerDataManager;
    MissionDataManager m_missionDataManager;
    PVPProgressionManager m_pvpProgressionManager;
};
