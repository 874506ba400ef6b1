#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/WeaponSlotData.h"
#include "arsenal/eVehicleType.h"
#include "core/persistence/ObjectData.h"

/// A catalogue aircraft (the members the profile and the game state read).
class VehicleData : public ObjectData {
public:
    float m_baseAltitude = 0.0f;
    float m_baseProximity = 0.0f;
    float m_detectionRadius = 0.0f;  ///< the aircraft's range radius
    float m_baseHealth = 0.0f;
    float m_baseDamage = 0.0f;
    float m_orbitSpeed = 0.0f;
    int m_flareCapacity = 0;
    eVehicleType m_myType = eVehicleType::ANY;
    int m_baseThreatRating = 0;
    /// Key of the aircraft's XP table.
    std::string m_xpTableKey;
    std::vector<WeaponSlotData> m_weaponSlots;

    static auto JsonFields() {
        return std::tuple_cat(
            ObjectData::JsonFields(),
            std::make_tuple(JsonField("m_baseAltitude", &VehicleData::m_baseAltitude),
                            JsonField("m_baseProximity", &VehicleData::m_baseProximity),
                            JsonField("m_detectionRadius", &VehicleData::m_detectionRadius),
                            JsonField("m_baseHealth", &VehicleData::m_baseHealth),
                            JsonField("m_baseDamage", &VehicleData::m_baseDamage),
                            JsonField("m_orbitSpeed", &VehicleData::m_orbitSpeed),
                            JsonField("m_flareCapacity", &VehicleData::m_flareCapacity),
                            JsonField("m_myType", &VehicleData::m_myType),
                            JsonField("m_baseThreatRating", &VehicleData::m_baseThreatRating),
                            JsonField("m_xpTableKey", &VehicleData::m_xpTableKey),
                            JsonField("m_weaponSlots", &VehicleData::m_weaponSlots)));
    }
};
