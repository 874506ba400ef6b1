/*
 * Answers lookups over the tier list by combining a few small templates with a tier resolver. A
 * call first settles on a tier, then names one of its ladders through a pointer to member, so the
 * same search code serves the four row types. Rows come back as copies in an optional, so a caller
 * can keep one after the catalogue changes, while tiers come back as pointers into the list. The
 * shared state is the tier list, which these functions read and do not alter.
 */
#include "pvp/PVPProgressionManager.h"

#include "engine/Engine.h"

namespace {

// The pointer to member picks the ladder, and the row type follows from it. The search crosses
// tier borders, so a key repeated in a later tier is shadowed by the earlier one. A key that is
// not found gives an empty optional with no log line.
template <class Row>
std::optional<Row> FindByKey(const std::vector<UpgradeTierData>& tiers,
                             std::vector<Row> UpgradeTierData::*ladder, const std::string& key) {
    for (const auto& tier : tiers)
        for (const auto& row : tier.*ladder)
            if (row.m_key == key) return row;
    return std::nullopt;
}

// Turns a tier and a row position into a copy of the row. `lookup` is the caller's name and serves
// the warning alone.
template <class Row>
std::optional<Row> RowAt(const UpgradeTierData* tier, std::vector<Row> UpgradeTierData::*ladder, int level,
                         const char* lookup) {
    // A null tier passes through without a message here, because TierAt has already logged the bad
    // position. A null from GetUpgradeTierFor therefore stays unlogged.
    if (!tier) return std::nullopt;
    const auto& rows = tier->*ladder;
    // The sign is tested before the cast to an unsigned index, where -1 would become a huge
    // number. With three rows, levels 0 to 2 pass and 3 is refused; an empty ladder refuses even
    // level 0.
    if (level < 0 || level >= static_cast<int>(rows.size())) {
        engine::Debug::LogWarning(std::string("PVPProgressionManager.") + lookup + ": no row at level " +
                                  std::to_string(level) + " of tier " + std::to_string(tier->m_tierIndex));
        return std::nullopt;
    }
    return rows[static_cast<std::size_t>(level)];
}

// With rows a, b, c, key a gives b and key c gives c again. A result equal to the row asked about
// therefore means the ladder has ended; IsNextUpgradePossible answers that question directly for
// the economy ladder.
template <class Row>
std::optional<Row> NextRow(const UpgradeTierData* tier, std::vector<Row> UpgradeTierData::*ladder,
                           const std::string& key) {
    if (!tier) return std::nullopt;
    const auto& rows = tier->*ladder;
    for (std::size_t p = 0; p < rows.size(); ++p)
        if (rows[p].m_key == key) return p + 1 < rows.size() ? rows[p + 1] : rows[p];
    return std::nullopt;
}

}  // namespace

// The returned pointer refers to an element of `m_upgradeData`, so it must not be kept across a
// change to that vector. Callers need to handle null, as RowAt and NextRow do.
const UpgradeTierData* PVPProgressionManager::TierAt(int position, const char* lookup) const {
    if (position < 0 || position >= static_cast<int>(m_upgradeData.size())) {
        engine::Debug::LogWarning(std::string("PVPProgressionManager.") + lookup + ": no tier at position " +
                                  std::to_string(position));
        return nullptr;
    }
    return &m_upgradeData[static_cast<std::size_t>(position)];
}

std::optional<EconomyProgressionData> PVPProgressionManager::GetEconomyDataFor(const std::string& key) const {
    return FindByKey(m_upgradeData, &UpgradeTierData::m_economyUpgradeData, key);
}

std::optional<ShieldProgressionData> PVPProgressionManager::GetShieldDataFor(const std::string& key) const {
    return FindByKey(m_upgradeData, &UpgradeTierData::m_shieldUpgradeData, key);
}

std::optional<CarrierProgressionData> PVPProgressionManager::GetCarrierDataFor(const std::string& key) const {
    return FindByKey(m_upgradeData, &UpgradeTierData::m_carrierUpgradeData, key);
}

std::optional<DestroyerProgressionData> PVPProgressionManager::GetDestroyerDataFor(
    const std::string& key) const {
    return FindByKey(m_upgradeData, &UpgradeTierData::m_destroyerUpgradeData, key);
}

// Tier numbers start at 1 here, unlike the sibling overloads, which hand their position over
// unchanged. Tier 1 reads list position 0, and tier 0 becomes position -1, which TierAt logs and
// refuses.
std::optional<EconomyProgressionData> PVPProgressionManager::GetEconomyDataFor(const std::string&, int level,
                                                                               int tierIndex) const {
    return RowAt(TierAt(tierIndex - 1, "GetEconomyDataFor"), &UpgradeTierData::m_economyUpgradeData, level,
                 "GetEconomyDataFor");
}

std::optional<ShieldProgressionData> PVPProgressionManager::GetShieldDataFor(const std::string&, int level,
                                                                             int position) const {
    return RowAt(TierAt(position, "GetShieldDataFor"), &UpgradeTierData::m_shieldUpgradeData, level,
                 "GetShieldDataFor");
}

std::optional<CarrierProgressionData> PVPProgressionManager::GetCarrierDataFor(const std::string&, int level,
                                                                               int position) const {
    return RowAt(TierAt(position, "GetCarrierDataFor"), &UpgradeTierData::m_carrierUpgradeData, level,
                 "GetCarrierDataFor");
}

std::optional<DestroyerProgressionData> PVPProgressionManager::GetDestroyerDataFor(int level,
                                                                                   int position) const {
    return RowAt(TierAt(position, "GetDestroyerDataFor"), &UpgradeTierData::m_destroyerUpgradeData, level,
                 "GetDestroyerDataFor");
}

// Compares the stored tier number, so the result does not depend on how the list is ordered. An
// unknown number gives null without a log line.
const UpgradeTierData* PVPProgressionManager::GetUpgradeTierFor(int tierIndex) const {
    for (const auto& tier : m_upgradeData)
        if (tier.m_tierIndex == tierIndex) return &tier;
    return nullptr;
}

// Finds the tier by its stored number, whereas the other three base lookups go by list position.
// The two agree just when the numbers match the positions.
std::optional<EconomyProgressionData> PVPProgressionManager::GetBaseEconomyDataForTier(int tierIndex) const {
    return RowAt(GetUpgradeTierFor(tierIndex), &UpgradeTierData::m_economyUpgradeData, 0,
                 "GetBaseEconomyDataForTier");
}

std::optional<ShieldProgressionData> PVPProgressionManager::GetBaseShieldDataForTier(int position) const {
    return RowAt(TierAt(position, "GetBaseShieldDataForTier"), &UpgradeTierData::m_shieldUpgradeData, 0,
                 "GetBaseShieldDataForTier");
}

// Cannon lookups read the carrier ladder, and the AI lookups below read the destroyer ladder.
std::optional<CarrierProgressionData> PVPProgressionManager::GetBaseCannonDataForTier(int position) const {
    return RowAt(TierAt(position, "GetBaseCannonDataForTier"), &UpgradeTierData::m_carrierUpgradeData, 0,
                 "GetBaseCannonDataForTier");
}

std::optional<DestroyerProgressionData> PVPProgressionManager::GetBaseAIDataForTier(int position) const {
    return RowAt(TierAt(position, "GetBaseAIDataForTier"), &UpgradeTierData::m_destroyerUpgradeData, 0,
                 "GetBaseAIDataForTier");
}

std::optional<EconomyProgressionData> PVPProgressionManager::GetNextEconomyData(const std::string& key,
                                                                                int position) const {
    return NextRow(TierAt(position, "GetNextEconomyData"), &UpgradeTierData::m_economyUpgradeData, key);
}

std::optional<ShieldProgressionData> PVPProgressionManager::GetNextShieldData(const std::string& key,
                                                                              int position) const {
    return NextRow(TierAt(position, "GetNextShieldData"), &UpgradeTierData::m_shieldUpgradeData, key);
}

std::optional<CarrierProgressionData> PVPProgressionManager::GetNextCannonData(const std::string& key,
                                                                               int position) const {
    return NextRow(TierAt(position, "GetNextCannonData"), &UpgradeTierData::m_carrierUpgradeData, key);
}

std::optional<DestroyerProgressionData> PVPProgressionManager::GetNextAIData(const std::string& key,
                                                                             int position) const {
    return NextRow(TierAt(position, "GetNextAIData"), &UpgradeTierData::m_destroyerUpgradeData, key);
}

// Looks at the economy ladder alone. With rows a, b, c, keys a and b give true and c gives false;
// an unknown key or a bad position gives false too.
bool PVPProgressionManager::IsNextUpgradePossible(const std::string& currentKey, int position) const {
    const auto* tier = TierAt(position, "IsNextUpgradePossible");
    if (!tier) return false;
    const auto& rows = tier->m_economyUpgradeData;
    for (std::size_t p = 0; p < rows.size(); ++p)
        if (rows[p].m_key == currentKey) return p + 1 < rows.size();
    return false;
}
