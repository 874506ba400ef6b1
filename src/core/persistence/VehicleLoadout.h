/*
 * Describes one aircraft by its key, upgrades, experience, level and type, and offers two storage
 * routes: prefixed save entries and a JSON field list.
 */
#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"
#include "core/shared/eVehicleType.h"

/// An owned or equipped aircraft.
class VehicleLoadout {
public:
    std::string VehicleKey;
    std::string UpgradeKey;
    std::string PendingUpgradeKey;
    // Carried by the JSON list but not by SaveData or LoadData, so a load leaves the current value
    // in place.
    int ThreatRating = 0;
    int VehicleXp = 0;
    int VehicleLevel = 0;
    // A new record starts at ANY, whereas LoadData falls back to NONE when no type is stored.
    eVehicleType MyVehicleType = eVehicleType::ANY;

    /// The key under K, then K V "_upgrade", "_pending", "VehicleXP", "VehicleType", "VehicleLevel".
    void SaveData(const std::string& key) const;
    // Pass the same key that SaveData was given.
    void LoadData(const std::string& key);

    static auto JsonFields() {
        return std::make_tuple(JsonField("VehicleKey", &VehicleLoadout::VehicleKey),
                               JsonField("UpgradeKey", &VehicleLoadout::UpgradeKey),
                               JsonField("PendingUpgradeKey", &VehicleLoadout::PendingUpgradeKey),
                               JsonField("ThreatRating", &VehicleLoadout::ThreatRating),
                               JsonField("VehicleXp", &VehicleLoadout::VehicleXp),
                               JsonField("VehicleLevel", &VehicleLoadout::VehicleLevel),
                               JsonField("MyVehicleType", &VehicleLoadout::MyVehicleType));
    }
};
