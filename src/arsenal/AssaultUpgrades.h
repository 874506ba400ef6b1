/*
 * Adds damage levels to the base class's upgrades, finds one by key through the shared
 * FirstWithKey helper, and appends the list to the JSON fields the base declares.
 */
#pragma once
#include <tuple>

#include "arsenal/UpgradeBaseClass.h"

/// The upgrade levels of an assault aircraft.
class AssaultUpgrades : public UpgradeBaseClass {
public:
    Levels m_damageUpgrades;

    const Levels& DamageUpgrades() const { return m_damageUpgrades; }
    std::shared_ptr<UpgradeContainer> GetDamageUpgradeForKey(const std::string& key) const {
        return FirstWithKey(m_damageUpgrades, key);
    }

    static auto JsonFields() {
        return std::tuple_cat(
            UpgradeBaseClass::JsonFields(),
            std::make_tuple(JsonField("m_damageUpgrades", &AssaultUpgrades::m_damageUpgrades)));
    }
};
