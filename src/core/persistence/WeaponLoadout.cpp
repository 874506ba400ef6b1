/*
 * Stores a weapon as its key, its group number and two upgrade sets, which write their own entries
 * under prefixes built here.
 */
#include "core/persistence/WeaponLoadout.h"

#include "core/persistence/DataSaveUtility.h"

void WeaponLoadout::SaveData(const std::string& key) const {
    auto& save = DataSaveUtility::Instance();
    save.SetString(key, WeaponKey);
    save.SetInt(key + WeaponKey + "_weapontype", static_cast<int>(MyWeaponType));
    WeaponUpgrades->SaveData(key + WeaponKey);
    // Putting "Pending" before the weapon key keeps the sets apart: "slotgunDamage" against
    // "slotPendinggunDamage".
    PendingWeaponUpgrades->SaveData(key + "Pending" + WeaponKey);
}

void WeaponLoadout::LoadData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    // Comes first because the later entry names contain it.
    WeaponKey = save.GetString(key, "");
    MyWeaponType = static_cast<TypeInfoScript::WeaponGroup>(save.GetInt(key + WeaponKey + "_weapontype", 0));
    WeaponUpgrades->LoadData(key + WeaponKey);
    PendingWeaponUpgrades->LoadData(key + "Pending" + WeaponKey);
}
