#pragma once
#include <tuple>

#include "arsenal/PackItem.h"

/// One item of a reward message, in the JSON form of the maker's reward documents.
class RewardItem : public PackItem {
public:
    static auto JsonFields() {
        return std::make_tuple(JsonField("ItemType", &RewardItem::m_itemType),
                               JsonField("ItemKey", &RewardItem::m_itemKey),
                               JsonField("ItemCount", &RewardItem::m_itemCount));
    }
};
