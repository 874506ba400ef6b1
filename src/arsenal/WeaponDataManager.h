#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/WeaponData.h"
#include "arsenal/WeaponUpgradeLoadout.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's weapons.
class WeaponDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<WeaponData>> m_weapons;

    std::shared_ptr<WeaponData> GetWeaponForKey(const std::string& key) const;
    /// A copy of the catalogue weapon of `key` with the owned upgrades applied; absent for an unknown key.
    /// Upgrade tables are not in the catalogue yet, so the copy carries the base values.
    std::shared_ptr<WeaponData> GetWeaponWithUpgrade(const std::string& key,
                                                     const WeaponUpgradeLoadout* upgrades) const;
    /// Rebuilds derived values after the catalogue has loaded (none yet).
    void RefreshWeaponData() {}

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_weapons", &WeaponDataManager::m_weapons));
    }
};
