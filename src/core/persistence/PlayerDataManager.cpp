/*
 * Looks up level, reward and rank in a table of player levels. The XP lookups go through
 * EntryForXP, which relies on ascending thresholds, while the level lookups use the level as an
 * index. Empty tables and null entries give neutral results.
 */
#include "core/persistence/PlayerDataManager.h"

// Starts with 100 null entries, so the lookups have to test each entry before using it.
PlayerDataManager::PlayerDataManager() : m_playerDataArr(100) {}

// Finds the first threshold above xp and steps back one. With thresholds 0, 100, 250, an xp of 100
// gives 1 and 300 gives 2; below the first threshold it stays at 0.
int PlayerDataManager::EntryForXP(int xp) const {
    const int n = static_cast<int>(m_playerDataArr.size());
    if (n == 0) return -1;
    for (int i = 0; i < n; ++i) {
        const auto& e = m_playerDataArr[static_cast<std::size_t>(i)];
        if (e && e->m_xpAmount > xp) return i == 0 ? 0 : i - 1;
    }
    return n - 1;
}

int PlayerDataManager::GetLevelForXP(int xp) const {
    const int i = EntryForXP(xp);
    if (i < 0) return 0;
    const auto& e = m_playerDataArr[static_cast<std::size_t>(i)];
    return e ? e->m_level : 0;
}

std::shared_ptr<CurrencyHolder> PlayerDataManager::GetRewardForXP(int xp) const {
    const int i = EntryForXP(xp);
    if (i < 0) return nullptr;
    const auto& e = m_playerDataArr[static_cast<std::size_t>(i)];
    return e ? e->m_rewardCurrency : nullptr;
}

std::optional<std::string> PlayerDataManager::GetRankForLevel(int level) const {
    if (level < 0 || level >= static_cast<int>(m_playerDataArr.size())) return std::nullopt;
    const auto& e = m_playerDataArr[static_cast<std::size_t>(level)];
    if (!e) return std::nullopt;
    return e->m_rankName;
}

int PlayerDataManager::GetXPForLevel(int level) const {
    const int n = static_cast<int>(m_playerDataArr.size());
    if (level < 0 || n == 0) return 0;
    // Past the end the last threshold stands (callers stay within one past the end).
    const int i = level < n ? level : n - 1;
    const auto& e = m_playerDataArr[static_cast<std::size_t>(i)];
    return e ? e->m_xpAmount : 0;
}

// Returns 0 when there is no next entry, so 0 can mean the last level.
int PlayerDataManager::GetXPForNextLevel(int level) const {
    if (level < 0 || level + 1 >= static_cast<int>(m_playerDataArr.size())) return 0;
    const auto& e = m_playerDataArr[static_cast<std::size_t>(level + 1)];
    return e ? e->m_xpAmount : 0;
}
