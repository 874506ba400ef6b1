#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "core/persistence/PlayerData.h"

/// The player level table, in ascending XP order, and the level, XP, rank and reward lookups on it.
class PlayerDataManager : public BaseDataManager {
public:
    PlayerDataManager();

    std::vector<std::shared_ptr<PlayerData>>& PlayerDataArr() { return m_playerDataArr; }
    const std::vector<std::shared_ptr<PlayerData>>& PlayerDataArr() const { return m_playerDataArr; }

    /// The level reached with `xp`: 0 for an empty table.
    int GetLevelForXP(int xp) const;
    /// The reward of the entry GetLevelForXP picks (the entry's own holder); absent for an empty table.
    std::shared_ptr<CurrencyHolder> GetRewardForXP(int xp) const;
    std::optional<std::string> GetRankForLevel(int level) const;
    int GetXPForLevel(int level) const;
    int GetXPForNextLevel(int level) const;

    std::vector<std::shared_ptr<PlayerData>> m_playerDataArr;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_playerDataArr", &PlayerDataManager::m_playerDataArr));
    }

private:
    /// The entry reached with `xp`, or -1 for an empty table.
    int EntryForXP(int xp) const;
};
