#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "pvp/UpgradeTierData.h"

/// The catalogue's player-base upgrade tiers.
class PVPProgressionManager : public BaseDataManager {
public:
    std::vector<UpgradeTierData> m_upgradeData;

    const std::vector<UpgradeTierData>& UpgradeData() const { return m_upgradeData; }

    /// The economy entry with the key, searching the tiers in order.
    std::optional<EconomyUpgradeLevels> GetEconomyDataFor(const std::string& key) const;
    /// The entry at position `level` of tier (`tier` - 1) of the list; the key is not used.
    std::optional<EconomyUpgradeLevels> GetEconomyDataFor(const std::string& key, int level, int tier) const;
    std::optional<ShieldUpgradeLevels> GetShieldDataFor(const std::string& key) const;
    std::optional<CarrierUpgradeLevels> GetCarrierDataFor(const std::string& key) const;
    std::optional<DestroyerUpgradeLevels> GetDestroyerDataFor(const std::string& key) const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_upgradeData", &PVPProgressionManager::m_upgradeData));
    }
};
