/*
 * Marks an aircraft as RECON and gives it an upgrade record of its own, created together with it.
 */
#pragma once
#include <memory>
#include <tuple>

#include "arsenal/ReconUpgrades.h"
#include "arsenal/VehicleData.h"

/// A reconnaissance aircraft.
class ReconHovrenData : public VehicleData {
public:
    std::shared_ptr<ReconUpgrades> m_allUpgrades = std::make_shared<ReconUpgrades>();

    ReconHovrenData() { m_myType = eVehicleType::RECON; }
    // Hands out shared ownership of the same record, so changes made through it show on this
    // aircraft.
    std::shared_ptr<ReconUpgrades> MyUpgrades() const { return m_allUpgrades; }

    static auto JsonFields() {
        return std::tuple_cat(VehicleData::JsonFields(),
                              std::make_tuple(JsonField("m_allUpgrades", &ReconHovrenData::m_allUpgrades)));
    }
};
