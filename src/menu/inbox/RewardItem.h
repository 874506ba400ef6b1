#pragma once
#include <string>
#include <tuple>

#include "core/shared/PackItem.h"

/// One item an inbox message grants: kind, key and count.
class RewardItem : public PackItem {
public:
    RewardItem() = default;
    RewardItem(TypeInfoScript::eItemType a_type, std::string a_key, int a_count) {
        m_itemType = a_type;
        m_itemKey = std::move(a_key);
        m_itemCount = a_count;
    }

    /// The inbox service's names of the three members.
    static auto JsonFields() {
        return std::make_tuple(JsonField("ItemType", &PackItem::m_itemType),
                               JsonField("ItemKey", &PackItem::m_itemKey),
                               JsonField("ItemCount", &PackItem::m_itemCount));
    }
};
