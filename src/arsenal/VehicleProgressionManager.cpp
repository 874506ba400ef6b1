/*
 * Finds a progression table by linear search, skipping null entries; duplicate keys resolve to the
 * earliest.
 */
#include "arsenal/VehicleProgressionManager.h"

std::shared_ptr<VehicleTable> VehicleProgressionManager::GetVehicleProgressionDataForKey(
    const std::string& key) const {
    for (const auto& t : m_allVehicleTables)
        if (t && t->m_vehicleTableKey == key) return t;
    return nullptr;
}
