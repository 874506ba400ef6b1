#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// The saved state of one part of a player's base.
class PvPUpgradeData {
public:
    int m_tierIndex = 0;
    int m_upgradeLevel = 0;
    std::string m_upgradeKey;
    std::string m_pendingUpgradekey;

    static constexpr const char* TierIndex = "TierIndex";
    static constexpr const char* UpgradeLevel = "UpgradeLevel";
    static constexpr const char* UpgradeKey = "UpgradeKey";
    static constexpr const char* PendingUpgradeKey = "Pending";

    /// Writes the four values under `key` followed by each suffix.
    void SaveData(const std::string& key) const;
    /// Defaults: tier 1, level 0, both keys empty.
    void LoadData(const std::string& key);

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_tierIndex", &PvPUpgradeData::m_tierIndex),
                               JsonField("m_upgradeLevel", &PvPUpgradeData::m_upgradeLevel),
                               JsonField("m_upgradeKey", &PvPUpgradeData::m_upgradeKey),
                               JsonField("m_pendingUpgradekey", &PvPUpgradeData::m_pendingUpgradekey));
    }
};
