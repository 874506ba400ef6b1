#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/PacksData.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's packs.
class PacksDataManager : public BaseDataManager {
public:
    using List = std::vector<std::shared_ptr<PacksData>>;

    List m_allPacks;

    const List& AllPacks() const { return m_allPacks; }
    std::shared_ptr<PacksData> GetPackForKey(const std::string& key) const;
    /// The first pack whose Android product id is the id.
    std::shared_ptr<PacksData> GetPackForProductId(const std::string& productId) const;
    /// Packs unlocked at or below the tier that the store may show.
    List GetPacksForTier(int tier) const;
    std::vector<std::string> GetPackKeysForTier(int tier) const;
    static bool IsPackExist(const List& packs, const std::string& key);

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_allPacks", &PacksDataManager::m_allPacks));
    }
};
