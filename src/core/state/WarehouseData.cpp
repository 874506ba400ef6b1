#include "core/state/WarehouseData.h"

ENGINE_COMPONENT(WarehouseData) {
    type.Base<engine::DataAsset>()
        .Field("m_vehicleDataManager", &WarehouseData::m_vehicleDataManager)
        .Field("m_weaponDataManager", &WarehouseData::m_weaponDataManager)
        .Field("m_playerDataManager", &WarehouseData::m_playerDataManager)
        .Field("m_missionDataManager", &WarehouseData::m_missionDataManager)
        .Field("m_pvpProgressionManager", &WarehouseData::m_pvpProgressionManager);
}
