#include "arsenal/WeaponDataManager.h"

std::shared_ptr<WeaponData> WeaponDataManager::GetWeaponForKey(const std::string& key) const {
    for (const auto& w : m_weapons)
        if (w && w->m_key == key) return w;
    return nullptr;
}

std::shared_ptr<WeaponData> WeaponDataManager::GetWeaponWithUpgrade(const std::string& key,
                                                                    const WeaponUpgradeLoadout*) const {
    auto w = GetWeaponForKey(key);
    return w ? std::make_shared<WeaponData>(*w) : nullptr;
}
