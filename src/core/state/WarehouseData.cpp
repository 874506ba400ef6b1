/*
 * Binds the catalogue's managers to their content names and collects the rewards a crate can give.
 * The strings are the names used for the content, so renaming a member does not require renaming
 * its string.
 */
#include "core/state/WarehouseData.h"

ENGINE_COMPONENT(WarehouseData) {
    type.Base<engine::DataAsset>()
        .Field("m_vehicleDataManager", &WarehouseData::m_vehicleDataManager)
        .Field("m_weaponDataManager", &WarehouseData::m_weaponDataManager)
        .Field("m_modDataManager", &WarehouseData::m_modDataManager)
        .Field("m_consumableDataManager", &WarehouseData::m_consumableDataManager)
        .Field("m_playerDataManager", &WarehouseData::m_playerDataManager)
        .Field("m_missionDataManager", &WarehouseData::m_missionDataManager)
        .Field("m_vehicleProgressionManager", &WarehouseData::m_vehicleProgressionManager)
        .Field("m_pvpProgressionManager", &WarehouseData::m_pvpProgressionManager)
        .Field("m_packsDataManager", &WarehouseData::m_packsDataManager)
        .Field("m_gatchaDataManager", &WarehouseData::m_gatchaDataManager)
        .Field("m_iapDataManager", &WarehouseData::m_iapDataManager);
}

std::vector<std::shared_ptr<PaidObjectData>> WarehouseData::GetAllRewardItemForGatcha(
    const std::string& crateKey) const {
    std::vector<std::shared_ptr<PaidObjectData>> out;
    // Only the vehicle manager is asked. Elements are added one by one because a vector of one
    // pointer type does not convert to a vector of another; an empty answer gives an empty list.
    for (const auto& v : m_vehicleDataManager.GetAllVehiclesEligibleForGatcha(crateKey)) out.push_back(v);
    return out;
}
