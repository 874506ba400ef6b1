/*
 * Turns a tier reward's text fields into numbers and binds its fields by name for the content
 * reader. InitData must run after the fields are filled, since until then the tier and count keep
 * their default 0.
 */
#include "missions/TierRewardItem.h"

#include <charconv>
#include <string_view>

#include "core/foundations/TextHelpers.h"
#include "core/foundations/binding/BindableType.h"

namespace {

int DecimalOrZero(std::string_view raw) {
    const std::string trimmed = TextHelpers::Trim(raw);
    std::string_view text = trimmed;
    // from_chars accepts a minus sign but no plus sign, so the plus is dropped here. " +12 " gives
    // 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" stops early and gives 0.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

// A bad number doesn't fail the item; the result comes from the base step alone.
bool TierRewardItem::InitData() {
    m_tierIndex = DecimalOrZero(m_tierIndexStr);
    m_itemCount = DecimalOrZero(m_itemCountStr);
    return ExclusiveDataItem::InitData();
}

BINDABLE_TYPE(TierRewardItem) {
    type.Field("m_itemKey", &TierRewardItem::m_itemKey)
        .Field("m_itemType", &TierRewardItem::m_itemType)
        .Field("m_exclusiveContainerType", &TierRewardItem::m_exclusiveContainerType)
        .Field("m_containerKey", &TierRewardItem::m_containerKey)
        .Field("m_itemTypeEnum", &TierRewardItem::m_itemTypeEnum)
        .Field("m_exclusiveType", &TierRewardItem::m_exclusiveType)
        .Field("m_tierIndexStr", &TierRewardItem::m_tierIndexStr)
        .Field("m_itemCountStr", &TierRewardItem::m_itemCountStr)
        .Field("m_tierIndex", &TierRewardItem::m_tierIndex)
        .Field("m_itemCount", &TierRewardItem::m_itemCount);
}
