#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/ConsumableDataManager.h"
#include "arsenal/GatchaDataManager.h"
#include "arsenal/ModDataManager.h"
#include "arsenal/PacksDataManager.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/VehicleProgressionManager.h"
#include "arsenal/WeaponDataManager.h"
#include "core/persistence/PlayerDataManager.h"
#include "engine/Engine.h"
#include "missions/MissionDataManager.h"
#include "pvp/PVPProgressionManager.h"
#include "store/IAPDataManager.h"

/// The built-in catalogue asset, one manager per kind of record; loaded once at start-up and kept for the
/// whole run. Lookups scan in catalogue order and return the shared, read-only record.
class WarehouseData : public engine::DataAsset {
public:
    VehicleDataManager m_vehicleDataManager;
    WeaponDataManager m_weaponDataManager;
    ModDataManager m_modDataManager;
    ConsumableDataManager m_consumableDataManager;
    PlayerDataManager m_playerDataManager;
    MissionDataManager m_missionDataManager;
    VehicleProgressionManager m_vehicleProgressionManager;
    PVPProgressionManager m_pvpProgressionManager;
    PacksDataManager m_packsDataManager;
    GatchaDataManager m_gatchaDataManager;
    IAPDataManager m_iapDataManager;

    VehicleDataManager& GetVehicleDataManager() { return m_vehicleDataManager; }
    WeaponDataManager& GetWeaponDataManager() { return m_weaponDataManager; }
    ModDataManager& GetModDataManager() { return m_modDataManager; }
    ConsumableDataManager& GetConsumableDataManager() { return m_consumableDataManager; }
    VehicleProgressionManager& GetVehicleProgressionManager() { return m_vehicleProgressionManager; }
    PacksDataManager& GetPacksDataManager() { return m_packsDataManager; }
    GatchaDataManager& GetGatchaDataManager() { return m_gatchaDataManager; }

    /// The aircraft that can drop from the crate, in catalogue order.
    std::vector<std::shared_ptr<PaidObjectData>> GetAllRewardItemForGatcha(const std::string& crateKey) const;
};
