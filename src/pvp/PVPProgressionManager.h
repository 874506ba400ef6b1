#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "pvp/UpgradeTierData.h"

/// The catalogue's player-base upgrade tiers. Key lookups search the tiers and each ladder in list order (the
/// first exact match wins); positional lookups take a position in the tier list (0 = first tier) and a row
/// position, and give none, with a logged line, outside their lists.
class PVPProgressionManager : public BaseDataManager {
public:
    std::vector<UpgradeTierData> m_upgradeData;

    const std::vector<UpgradeTierData>& UpgradeData() const { return m_upgradeData; }

    std::optional<EconomyProgressionData> GetEconomyDataFor(const std::string& key) const;
    std::optional<ShieldProgressionData> GetShieldDataFor(const std::string& key) const;
    std::optional<CarrierProgressionData> GetCarrierDataFor(const std::string& key) const;
    std::optional<DestroyerProgressionData> GetDestroyerDataFor(const std::string& key) const;

    /// The row at position `level` of the tier at list position `tierIndex` - 1; the key is not used.
    std::optional<EconomyProgressionData> GetEconomyDataFor(const std::string& key, int level,
                                                            int tierIndex) const;
    /// The row at position `level` of the tier at list position `position`; the key is not used.
    std::optional<ShieldProgressionData> GetShieldDataFor(const std::string& key, int level,
                                                          int position) const;
    std::optional<CarrierProgressionData> GetCarrierDataFor(const std::string& key, int level,
                                                            int position) const;
    std::optional<DestroyerProgressionData> GetDestroyerDataFor(int level, int position) const;

    /// The first tier whose `m_tierIndex` is `tierIndex`.
    const UpgradeTierData* GetUpgradeTierFor(int tierIndex) const;
    /// The first economy row of the first tier whose `m_tierIndex` is `tierIndex`.
    std::optional<EconomyProgressionData> GetBaseEconomyDataForTier(int tierIndex) const;
    /// The first row of that part in the tier at list position `position`.
    std::optional<ShieldProgressionData> GetBaseShieldDataForTier(int position) const;
    std::optional<CarrierProgressionData> GetBaseCannonDataForTier(int position) const;
    std::optional<DestroyerProgressionData> GetBaseAIDataForTier(int position) const;

    /// In that part's ladder of the tier at list position `position`: the row after the row with `key`, the
    /// row itself when it is the last, none when no row has the key.
    std::optional<EconomyProgressionData> GetNextEconomyData(const std::string& key, int position) const;
    std::optional<ShieldProgressionData> GetNextShieldData(const std::string& key, int position) const;
    std::optional<CarrierProgressionData> GetNextCannonData(const std::string& key, int position) const;
    std::optional<DestroyerProgressionData> GetNextAIData(const std::string& key, int position) const;

    /// True when the economy ladder of the tier at `position` has a row with the key that is not its last.
    bool IsNextUpgradePossible(const std::string& currentKey, int position) const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_upgradeData", &PVPProgressionManager::m_upgradeData));
    }

private:
    const UpgradeTierData* TierAt(int position, const char* lookup) const;
};
