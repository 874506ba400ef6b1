/*
 * Extends the paid-object record with the kind of consumable, the units in one purchase and
 * whether the store may show the offer. The JSON field list puts the base's fields first and then
 * these, under the members' own names.
 */
#pragma once
#include <tuple>

#include "arsenal/PaidObjectData.h"
#include "core/foundations/TypeInfoScript.h"

/// One consumable offer: a kind and how many units one purchase grants.
class ConsumableData : public PaidObjectData {
public:
    bool m_canShowInStore = false;
    int m_contentCount = 1;
    // A newly made offer already has a real kind, not NONE.
    TypeInfoScript::ConsumableType m_myType = TypeInfoScript::ConsumableType::LA_ROCKETDAMAGE;

    bool CanShowInStore() const { return m_canShowInStore; }
    int ContentCount() const { return m_contentCount; }
    TypeInfoScript::ConsumableType MyType() const { return m_myType; }

    static auto JsonFields() {
        using C = ConsumableData;
        return std::tuple_cat(PaidObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_canShowInStore", &C::m_canShowInStore),
                                              JsonField("m_contentCount", &C::m_contentCount),
                                              JsonField("m_myType", &C::m_myType)));
    }
};
