#pragma once
#include <string>
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// One content line of a pack: a catalogue key (or a currency's name) and a count.
class PackItem {
public:
    TypeInfoScript::eItemType m_itemType = TypeInfoScript::eItemType::Weapon;
    std::string m_itemKey;
    int m_itemCount = 0;

    TypeInfoScript::eItemType ItemType() const { return m_itemType; }
    const std::string& ItemKey() const { return m_itemKey; }
    int ItemCount() const { return m_itemCount; }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_itemType", &PackItem::m_itemType),
                               JsonField("m_itemKey", &PackItem::m_itemKey),
                               JsonField("m_itemCount", &PackItem::m_itemCount));
    }
};
