/*
 * Keeps upgrade keys in slots numbered like the property enumeration and saves each slot under the
 * caller's key plus the property's name.
 */
#include "core/persistence/WeaponUpgradeLoadout.h"

#include "core/persistence/DataSaveUtility.h"

const char* WeaponUpgradeLoadout::PropName(int index) {
    // The order must follow eUprgradableProps, since a slot number picks both the name and the
    // stored upgrade.
    static const char* names[kSlots] = {"Damage",   "Critical", "AreaOfEffect", "Overheat",
                                        "Accuracy", "ClipSize", "ReloadTime"};
    return index >= 0 && index < kSlots ? names[index] : "";
}

std::string WeaponUpgradeLoadout::Get(eUprgradableProps prop) const {
    const int i = static_cast<int>(prop);
    // None is 999, outside 0 to 6, so it yields an empty text instead of an index.
    return i >= 0 && i < kSlots ? AllUpgrades[static_cast<std::size_t>(i)] : std::string();
}

void WeaponUpgradeLoadout::Set(eUprgradableProps prop, const std::string& key) {
    const int i = static_cast<int>(prop);
    if (i >= 0 && i < kSlots) AllUpgrades[static_cast<std::size_t>(i)] = key;
}

void WeaponUpgradeLoadout::SaveData(const std::string& key) const {
    // Empty slots are written too, so a cleared upgrade replaces its older entry.
    for (int i = 0; i < kSlots; ++i)
        DataSaveUtility::Instance().SetString(key + PropName(i), AllUpgrades[static_cast<std::size_t>(i)]);
}

void WeaponUpgradeLoadout::LoadData(const std::string& key) {
    for (int i = 0; i < kSlots; ++i)
        AllUpgrades[static_cast<std::size_t>(i)] =
            DataSaveUtility::Instance().GetString(key + PropName(i), "");
}
