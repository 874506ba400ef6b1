#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/UpgradeContainer.h"
#include "core/shared/eUprgradableProps.h"

/// One upgrade ladder of a weapon: its property and its levels in order of `Index`.
class WeaponUpgrades {
public:
    std::optional<eUprgradableProps> m_myType;
    std::vector<std::shared_ptr<UpgradeContainer>> m_upgradeData;

    WeaponUpgrades() = default;
    explicit WeaponUpgrades(eUprgradableProps prop) : m_myType(prop) {}

    std::optional<eUprgradableProps> MyType() const { return m_myType; }
    /// The first level with that key (exact), or nothing.
    std::shared_ptr<UpgradeContainer> GetUpgradeForKey(const std::string& key) const {
        for (const auto& level : m_upgradeData)
            if (level && level->m_key == key) return level;
        return nullptr;
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_myType", &WeaponUpgrades::m_myType),
                               JsonField("m_upgradeData", &WeaponUpgrades::m_upgradeData));
    }
};
