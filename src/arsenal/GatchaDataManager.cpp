/*
 * Searches crates by key and by tier with linear scans that pass over null entries.
 */
#include "arsenal/GatchaDataManager.h"

std::shared_ptr<GatchaDataPack> GatchaDataManager::GetGatchaForKey(const std::string& key) const {
    for (const auto& g : m_allGatchaPacks)
        if (g && g->m_key == key) return g;
    return nullptr;
}

// A crate with m_unlockAtTier 3 is left out for tier 2 and included for tiers 3 and 4. The order
// of the list is kept.
GatchaDataManager::List GatchaDataManager::GetGatchaPacksForTier(int tier) const {
    List out;
    for (const auto& g : m_allGatchaPacks)
        if (g && g->m_unlockAtTier <= tier) out.push_back(g);
    return out;
}

std::vector<std::string> GatchaDataManager::GetGatchaPackKeysForTier(int tier) const {
    std::vector<std::string> out;
    for (const auto& g : GetGatchaPacksForTier(tier)) out.push_back(g->m_key);
    return out;
}

bool GatchaDataManager::IsPackExist(const List& crates, const std::string& key) {
    for (const auto& g : crates)
        if (g && g->m_key == key) return true;
    return false;
}
