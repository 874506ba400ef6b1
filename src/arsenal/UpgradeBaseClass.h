#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/UpgradeContainer.h"

/// Base of the aircraft upgrade records: a list of upgrade levels. No rule of the game applies them.
class UpgradeBaseClass {
public:
    using Levels = std::vector<std::shared_ptr<UpgradeContainer>>;

    Levels m_Upgrades;

    const Levels& Upgrades() const { return m_Upgrades; }
    std::shared_ptr<UpgradeContainer> GetArmorUpgradeForKey(const std::string& key) const {
        return FirstWithKey(m_Upgrades, key);
    }

    /// The first level of the list with that key, or nothing.
    static std::shared_ptr<UpgradeContainer> FirstWithKey(const Levels& levels, const std::string& key) {
        for (const auto& level : levels)
            if (level && level->m_key == key) return level;
        return nullptr;
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_Upgrades", &UpgradeBaseClass::m_Upgrades));
    }
};
