/*
 * Describes a pack as a priced entry with contents, an unlock tier and two store flags, all read
 * from JSON after the inherited fields.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/PaidObjectData.h"
#include "core/shared/PackItem.h"

/// One pack: a bundle of weapons, aircraft, consumables and currency.
class PacksData : public PaidObjectData {
public:
    std::string m_desc;
    std::vector<std::shared_ptr<PackItem>> m_packItems;
    // The lowest tier at which PacksDataManager::GetPacksForTier lists the pack; with 0 it passes
    // for tier 0 and above.
    int m_unlockAtTier = 0;
    bool m_CanBeRebought = false;
    bool m_canShowInStore = false;

    const std::string& Desc() const { return m_desc; }
    const std::vector<std::shared_ptr<PackItem>>& PackItems() const { return m_packItems; }
    int UnlockAtTier() const { return m_unlockAtTier; }
    bool CanBeRebought() const { return m_CanBeRebought; }
    /// The pricing item's on-sale flag when one exists, else the catalogue flag.
    bool CanShowInStore() const;
    // Changes the catalogue flag alone, so it has no effect on CanShowInStore while a pricing item
    // exists for this key.
    void SetCanShowInStore(bool v) { m_canShowInStore = v; }

    static auto JsonFields() {
        using P = PacksData;
        return std::tuple_cat(
            PaidObjectData::JsonFields(),
            std::make_tuple(JsonField("m_desc", &P::m_desc), JsonField("m_packItems", &P::m_packItems),
                            JsonField("m_unlockAtTier", &P::m_unlockAtTier),
                            JsonField("m_CanBeRebought", &P::m_CanBeRebought),
                            JsonField("m_canShowInStore", &P::m_canShowInStore)));
    }
};
