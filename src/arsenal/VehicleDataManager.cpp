#include "arsenal/VehicleDataManager.h"

std::shared_ptr<VehicleData> VehicleDataManager::GetVehicleForKey(const std::string& key) const {
    for (const auto& v : m_vehicles)
        if (v && v->m_key == key) return v;
    return nullptr;
}
