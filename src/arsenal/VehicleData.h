#pragma once
#include <string>

#include "arsenal/eVehicleType.h"
#include "core/persistence/ObjectData.h"

/// A catalogue aircraft (the members the profile reads).
class VehicleData : public ObjectData {
public:
    eVehicleType m_myType = eVehicleType::ANY;
    int m_baseThreatRating = 0;
    /// Key of the aircraft's XP table.
    std::string m_xpTableKey;
};
