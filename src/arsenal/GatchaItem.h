/*
 * A plain record of one crate entry, mapped to JSON by JsonFields and read through the getters.
 */
#pragma once
#include <string>
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// One possible item of a mystery crate, with its chance in percent.
class GatchaItem {
public:
    TypeInfoScript::eItemType m_itemType = TypeInfoScript::eItemType::Weapon;
    std::string m_itemKey;
    float m_probablity = 0.0f;
    int m_itemCount = 0;

    TypeInfoScript::eItemType ItemType() const { return m_itemType; }
    const std::string& ItemKey() const { return m_itemKey; }
    float Probablity() const { return m_probablity; }
    int ItemCount() const { return m_itemCount; }

    // The strings are the keys of the stored record. Renaming a member alone does no harm, but
    // respelling "m_probablity" in the string would no longer match data written with the present
    // key.
    static auto JsonFields() {
        return std::make_tuple(JsonField("m_itemType", &GatchaItem::m_itemType),
                               JsonField("m_itemKey", &GatchaItem::m_itemKey),
                               JsonField("m_probablity", &GatchaItem::m_probablity),
                               JsonField("m_itemCount", &GatchaItem::m_itemCount));
    }
};
