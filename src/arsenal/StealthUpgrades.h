/*
 * Adds a list of stealth levels beside the base's m_Upgrades, with its own lookup and JSON field.
 */
#pragma once
#include <tuple>

#include "arsenal/UpgradeBaseClass.h"

/// The upgrade levels of a stealth aircraft.
class StealthUpgrades : public UpgradeBaseClass {
public:
    Levels m_stealthUpgradesList;

    const Levels& StealthUpgradesList() const { return m_stealthUpgradesList; }
    // Searches the stealth levels alone and gives null for a key found only in m_Upgrades.
    std::shared_ptr<UpgradeContainer> GetStealthUpgradeForKey(const std::string& key) const {
        return FirstWithKey(m_stealthUpgradesList, key);
    }

    static auto JsonFields() {
        return std::tuple_cat(
            UpgradeBaseClass::JsonFields(),
            std::make_tuple(JsonField("m_stealthUpgradesList", &StealthUpgrades::m_stealthUpgradesList)));
    }
};
