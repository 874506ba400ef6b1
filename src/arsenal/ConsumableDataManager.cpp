/*
 * Answers queries over the catalogue by scanning its list in order at each call, with no index
 * kept and null entries passed over. A key lookup gives the first match, while the list queries
 * keep catalogue order and can leave out offers the store does not show.
 */
#include "arsenal/ConsumableDataManager.h"

std::shared_ptr<ConsumableData> ConsumableDataManager::GetConsumableForKey(const std::string& key) const {
    for (const auto& c : m_allConsumables)
        if (c && c->m_key == key) return c;
    return nullptr;
}

ConsumableDataManager::Kind ConsumableDataManager::GetConsumableTypeForKey(const std::string& key) const {
    auto c = GetConsumableForKey(key);
    return c ? c->m_myType : Kind::NONE;
}

ConsumableDataManager::List ConsumableDataManager::GetAllConsumablePacksForType(Kind kind,
                                                                                bool visibleOnly) const {
    List out;
    for (const auto& c : m_allConsumables)
        if (c && c->m_myType == kind && (!visibleOnly || c->m_canShowInStore)) out.push_back(c);
    return out;
}

std::vector<std::string> ConsumableDataManager::GetAllConsumablePackKeysForType(Kind kind,
                                                                                bool visibleOnly) const {
    std::vector<std::string> out;
    // The pack query has already dropped null entries, so the key can be read without another
    // check.
    for (const auto& c : GetAllConsumablePacksForType(kind, visibleOnly)) out.push_back(c->m_key);
    return out;
}

std::vector<std::string> ConsumableDataManager::GetAllConsumablePackKeys(bool visibleOnly) const {
    std::vector<std::string> out;
    for (const auto& c : m_allConsumables)
        if (c && (!visibleOnly || c->m_canShowInStore)) out.push_back(c->m_key);
    return out;
}
