#include "arsenal/VehicleDataManager.h"

std::shared_ptr<VehicleData> VehicleDataManager::GetVehicleForKey(const std::string& key) const {
    for (const auto& v : m_vehicles)
        if (v && v->m_key == key) return v;
    return nullptr;
}

std::shared_ptr<VehicleData> VehicleDataManager::GetVehicleWithUpgrade(const std::string& key,
                                                                       const std::string&) const {
    auto v = GetVehicleForKey(key);
    return v ? std::make_shared<VehicleData>(*v) : nullptr;
}
