#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"
#include "core/persistence/WeaponUpgradeLoadout.h"

/// An owned or equipped weapon with its applied and pending upgrades.
class WeaponLoadout {
public:
    std::string WeaponKey;
    int ThreatRating = 0;
    std::shared_ptr<WeaponUpgradeLoadout> WeaponUpgrades = std::make_shared<WeaponUpgradeLoadout>();
    std::shared_ptr<WeaponUpgradeLoadout> PendingWeaponUpgrades = std::make_shared<WeaponUpgradeLoadout>();
    TypeInfoScript::WeaponGroup MyWeaponType = TypeInfoScript::WeaponGroup::None;

    /// The key under K, the group under K W "_weapontype", the upgrades under K W and K "Pending" W.
    void SaveData(const std::string& key) const;
    void LoadData(const std::string& key);

    void OnAfterJsonRead() {
        if (!WeaponUpgrades) WeaponUpgrades = std::make_shared<WeaponUpgradeLoadout>();
        if (!PendingWeaponUpgrades) PendingWeaponUpgrades = std::make_shared<WeaponUpgradeLoadout>();
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("WeaponKey", &WeaponLoadout::WeaponKey),
                               JsonField("ThreatRating", &WeaponLoadout::ThreatRating),
                               JsonField("WeaponUpgrades", &WeaponLoadout::WeaponUpgrades),
                               JsonField("PendingWeaponUpgrades", &WeaponLoadout::PendingWeaponUpgrades),
                               JsonField("MyWeaponType", &WeaponLoadout::MyWeaponType));
    }
};
