/*
 * Searches the packs in catalogue order by key, Android product id or tier, passing over null
 * entries.
 */
#include "arsenal/PacksDataManager.h"

std::shared_ptr<PacksData> PacksDataManager::GetPackForKey(const std::string& key) const {
    for (const auto& p : m_allPacks)
        if (p && p->m_key == key) return p;
    return nullptr;
}

// An empty id matches the first pack that has no Android product id.
std::shared_ptr<PacksData> PacksDataManager::GetPackForProductId(const std::string& productId) const {
    for (const auto& p : m_allPacks)
        if (p && p->m_AndroidIapId == productId) return p;
    return nullptr;
}

PacksDataManager::List PacksDataManager::GetPacksForTier(int tier) const {
    List out;
    // For tier 3, packs unlocking at 0 to 3 pass and one at 4 does not.
    for (const auto& p : m_allPacks)
        if (p && p->m_unlockAtTier <= tier && p->CanShowInStore()) out.push_back(p);
    return out;
}

std::vector<std::string> PacksDataManager::GetPackKeysForTier(int tier) const {
    std::vector<std::string> out;
    // The keys need no null test, because GetPacksForTier has already dropped null entries.
    for (const auto& p : GetPacksForTier(tier)) out.push_back(p->m_key);
    return out;
}

bool PacksDataManager::IsPackExist(const List& packs, const std::string& key) {
    for (const auto& p : packs)
        if (p && p->m_key == key) return true;
    return false;
}
