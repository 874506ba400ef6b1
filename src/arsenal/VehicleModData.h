#pragma once
#include <tuple>
#include <vector>

#include "arsenal/ModBaseClass.h"
#include "core/shared/eVehicleType.h"

/// A modification applied to the aircraft controller; the aircraft names the ones it receives.
class VehicleModData : public ModBaseClass {
public:
    std::vector<eVehicleType> m_compatibleClasses;

    const std::vector<eVehicleType>& CompatibleVehicles() const { return m_compatibleClasses; }

    static auto JsonFields() {
        return std::tuple_cat(
            ModBaseClass::JsonFields(),
            std::make_tuple(JsonField("m_compatibleClasses", &VehicleModData::m_compatibleClasses)));
    }
};
