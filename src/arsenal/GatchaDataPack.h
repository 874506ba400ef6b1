/*
 * Extends a paid object with a description, an unlock tier and the items the crate may yield, and
 * appends their JSON fields to those of the base.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/GatchaItem.h"
#include "arsenal/PaidObjectData.h"

/// One mystery crate: a random item out of its list.
class GatchaDataPack : public PaidObjectData {
public:
    std::string m_desc;
    // A crate left at the default 0 passes the tier filter for tier 0 and up.
    int m_unlockAtTier = 0;
    std::vector<std::shared_ptr<GatchaItem>> m_gatchaItemList;

    const std::string& Desc() const { return m_desc; }
    int UnlockAtTier() const { return m_unlockAtTier; }
    const std::vector<std::shared_ptr<GatchaItem>>& GatchaItemList() const { return m_gatchaItemList; }

    static auto JsonFields() {
        using G = GatchaDataPack;
        return std::tuple_cat(
            PaidObjectData::JsonFields(),
            std::make_tuple(JsonField("m_desc", &G::m_desc), JsonField("m_unlockAtTier", &G::m_unlockAtTier),
                            JsonField("m_gatchaItemList", &G::m_gatchaItemList)));
    }
};
