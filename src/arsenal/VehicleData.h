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
    eVehicleType m_myType = eVehicleType::ANY;
    int m_baseThreatRating = 0;
    /// Key of the aircraft's XP table.
    std::string m_xpTableKey;
    std::vector<WeaponSlotData> m_weaponSlots;

    static auto JsonFields() {
        return std::tuple_cat(
            ObjectData::JsonFields(),
            std::make_tuple(JsonField("m_myType", &VehicleData::m_myType),
                            JsonField("m_baseThreatRating", &VehicleData::m_baseThreatRating),
                            JsonField("m_xpTableKey", &VehicleData::m_xpTableKey),
                            JsonField("m_weaponSlots", &VehicleData::m_weaponSlots)));
    }
};
