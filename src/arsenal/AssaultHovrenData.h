/*
 * Ties an assault aircraft to its own set of upgrades: the constructor stamps the ASSAULT type,
 * and the JSON field list appends the upgrades to the fields the vehicle base lists.
 */
#pragma once
#include <memory>
#include <tuple>

#include "arsenal/AssaultUpgrades.h"
#include "arsenal/VehicleData.h"

/// An assault aircraft.
class AssaultHovrenData : public VehicleData {
public:
    std::shared_ptr<AssaultUpgrades> m_allUpgrades = std::make_shared<AssaultUpgrades>();

    AssaultHovrenData() { m_myType = eVehicleType::ASSAULT; }
    std::shared_ptr<AssaultUpgrades> MyUpgrades() const { return m_allUpgrades; }

    static auto JsonFields() {
        return std::tuple_cat(VehicleData::JsonFields(),
                              std::make_tuple(JsonField("m_allUpgrades", &AssaultHovrenData::m_allUpgrades)));
    }
};
