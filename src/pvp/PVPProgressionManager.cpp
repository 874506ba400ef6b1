#include "pvp/PVPProgressionManager.h"

namespace {

template <class E, class List>
std::optional<E> FindByKey(const std::vector<UpgradeTierData>& tiers, List UpgradeTierData::*list,
                           const std::string& key) {
    for (const auto& tier : tiers)
        for (const auto& e : tier.*list)
            if (e.m_key == key) return e;
    return std::nullopt;
}

}  // namespace

std::optional<EconomyUpgradeLevels> PVPProgressionManager::GetEconomyDataFor(const std::string& key) const {
    return FindByKey<EconomyUpgradeLevels>(m_upgradeData, &UpgradeTierData::m_economyUpgradeData, key);
}

std::optional<EconomyUpgradeLevels> PVPProgressionManager::GetEconomyDataFor(const std::string&, int level,
                                                                             int tier) const {
    if (tier < 1 || tier > static_cast<int>(m_upgradeData.size())) return std::nullopt;
    const auto& list = m_upgradeData[static_cast<std::size_t>(tier - 1)].m_economyUpgradeData;
    if (level < 0 || level >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(level)];
}

std::optional<ShieldUpgradeLevels> PVPProgressionManager::GetShieldDataFor(const std::string& key) const {
    return FindByKey<ShieldUpgradeLevels>(m_upgradeData, &UpgradeTierData::m_shieldUpgradeData, key);
}

std::optional<CarrierUpgradeLevels> PVPProgressionManager::GetCarrierDataFor(const std::string& key) const {
    return FindByKey<CarrierUpgradeLevels>(m_upgradeData, &UpgradeTierData::m_carrierUpgradeData, key);
}

std::optional<DestroyerUpgradeLevels> PVPProgressionManager::GetDestroyerDataFor(
    const std::string& key) const {
    return FindByKey<DestroyerUpgradeLevels>(m_upgradeData, &UpgradeTierData::m_destroyerUpgradeData, key);
}
