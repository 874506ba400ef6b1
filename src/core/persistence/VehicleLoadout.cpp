/*
 * Saves and restores one aircraft as separate entries in the shared save store. The vehicle key
 * sits under the caller's key, and the other entries add that vehicle key to their prefix.
 */
#include "core/persistence/VehicleLoadout.h"

#include "core/persistence/DataSaveUtility.h"

void VehicleLoadout::SaveData(const std::string& key) const {
    auto& save = DataSaveUtility::Instance();
    save.SetString(key, VehicleKey);
    const std::string k = key + VehicleKey;
    save.SetString(k + "_upgrade", UpgradeKey);
    save.SetString(k + "_pending", PendingUpgradeKey);
    save.SetInt(k + "VehicleXP", VehicleXp);
    save.SetInt(k + "VehicleType", static_cast<int>(MyVehicleType));
    save.SetInt(k + "VehicleLevel", VehicleLevel);
}

void VehicleLoadout::LoadData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    VehicleKey = save.GetString(key, "");
    // Needs the vehicle key just read: if "slot1" holds "jet", experience comes from
    // "slot1jetVehicleXP". Read later, it would build the prefix from a stale key.
    const std::string k = key + VehicleKey;
    UpgradeKey = save.GetString(k + "_upgrade", "");
    PendingUpgradeKey = save.GetString(k + "_pending", "");
    VehicleXp = save.GetInt(k + "VehicleXP", 0);
    MyVehicleType =
        static_cast<eVehicleType>(save.GetInt(k + "VehicleType", static_cast<int>(eVehicleType::NONE)));
    VehicleLevel = save.GetInt(k + "VehicleLevel", 0);
}
