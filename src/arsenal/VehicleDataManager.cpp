/*
 * Looks up aircraft by linear scans over the catalogue list, skipping empty entries. Lookups and
 * filters hand out the shared entries themselves, while GetVehicleWithUpgrade returns a clone.
 */
#include "arsenal/VehicleDataManager.h"

#include <set>

#include "core/persistence/ObjectCopier.h"

std::shared_ptr<VehicleData> VehicleDataManager::GetVehicleForKey(const std::string& key) const {
    // When a key occurs twice, the first entry wins.
    for (const auto& v : m_allvehicleData)
        if (v && v->m_key == key) return v;
    return nullptr;
}

eVehicleType VehicleDataManager::GetHovrenTypeForKey(const std::string& key) const {
    auto v = GetVehicleForKey(key);
    return v ? v->m_myType : eVehicleType::NONE;
}

std::shared_ptr<VehicleData> VehicleDataManager::GetVehicleWithUpgrade(const std::string& key,
                                                                       const std::string&) const {
    // Cloned so that a caller can change the result without altering the catalogue.
    return ObjectCopier::Clone(GetVehicleForKey(key));
}

std::vector<std::shared_ptr<VehicleData>> VehicleDataManager::GetAllVehiclesOfClassByType(
    eVehicleType type) const {
    std::vector<std::shared_ptr<VehicleData>> out;
    for (const auto& v : m_allvehicleData)
        if (v && v->m_myType == type) out.push_back(v);
    return out;
}

std::vector<std::shared_ptr<VehicleData>> VehicleDataManager::GetAllVehiclesEligibleForGatcha(
    const std::string& crateKey) const {
    std::vector<std::shared_ptr<VehicleData>> out;
    for (const auto& v : m_allvehicleData)
        if (v && v->IsEligibleForGatcha(crateKey)) out.push_back(v);
    return out;
}

void VehicleDataManager::ValidateData() const {
    std::set<std::string> seen;
    // The insert succeeds only for a key not met before: with keys A, B, A the third entry is
    // skipped, which leaves the same entry checked that GetVehicleForKey returns.
    for (const auto& v : m_allvehicleData)
        if (v && seen.insert(v->m_key).second) v->ValidateData();
}
