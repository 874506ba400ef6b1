#include "arsenal/VehicleProgressionManager.h"

std::shared_ptr<VehicleTable> VehicleProgressionManager::GetVehicleProgressionDataForKey(
    const std::string& key) const {
    for (const auto& t : m_tables)
        if (t && t->m_key == key) return t;
    return nullptr;
}
