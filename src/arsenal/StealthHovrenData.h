/*
 * Marks an aircraft as STEALTH and gives it an upgrade record of its own, created together with
 * it.
 */
#pragma once
#include <memory>
#include <tuple>

#include "arsenal/StealthUpgrades.h"
#include "arsenal/VehicleData.h"

/// A stealth aircraft.
class StealthHovrenData : public VehicleData {
public:
    std::shared_ptr<StealthUpgrades> m_allUpgrades = std::make_shared<StealthUpgrades>();

    StealthHovrenData() { m_myType = eVehicleType::STEALTH; }
    std::shared_ptr<StealthUpgrades> MyUpgrades() const { return m_allUpgrades; }
    // Adds no check for the stealth levels; the outcome is entirely that of the base class.
    void ValidateData() override { VehicleData::ValidateData(); }

    static auto JsonFields() {
        return std::tuple_cat(VehicleData::JsonFields(),
                              std::make_tuple(JsonField("m_allUpgrades", &StealthHovrenData::m_allUpgrades)));
    }
};
