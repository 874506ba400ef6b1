/*
 * Adds a list of range levels beside the base's m_Upgrades, with its own lookup and JSON field.
 */
#pragma once
#include <tuple>

#include "arsenal/UpgradeBaseClass.h"

/// The upgrade levels of a reconnaissance aircraft.
class ReconUpgrades : public UpgradeBaseClass {
public:
    Levels m_rangeUpgrades;

    const Levels& RangeUpgrades() const { return m_rangeUpgrades; }
    // Searches the range levels alone and gives null for a key found only in m_Upgrades.
    std::shared_ptr<UpgradeContainer> GetRangeUpgradeForKey(const std::string& key) const {
        return FirstWithKey(m_rangeUpgrades, key);
    }

    static auto JsonFields() {
        return std::tuple_cat(UpgradeBaseClass::JsonFields(),
                              std::make_tuple(JsonField("m_rangeUpgrades", &ReconUpgrades::m_rangeUpgrades)));
    }
};
