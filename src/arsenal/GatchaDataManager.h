/*
 * Keeps the crates in one list of shared pointers, which the lookups scan and JsonFields maps to
 * its stored name.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/GatchaDataPack.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's mystery crates.
class GatchaDataManager : public BaseDataManager {
public:
    using List = std::vector<std::shared_ptr<GatchaDataPack>>;

    List m_allGatchaPacks;

    const List& AllGatchaPacks() const { return m_allGatchaPacks; }
    // Null when no crate has the key; otherwise the catalogue's own object, not a copy.
    std::shared_ptr<GatchaDataPack> GetGatchaForKey(const std::string& key) const;
    /// Crates unlocked at or below the tier.
    List GetGatchaPacksForTier(int tier) const;
    std::vector<std::string> GetGatchaPackKeysForTier(int tier) const;
    // Tests the list it is given, not the catalogue's.
    static bool IsPackExist(const List& crates, const std::string& key);

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_allGatchaPacks", &GatchaDataManager::m_allGatchaPacks));
    }
};
