#pragma once
#include <string>

#include "arsenal/ExclusiveDataItem.h"

/// One reward item of a campaign tier, as the tier-rewards content file lists it.
class TierRewardItem : public ExclusiveDataItem {
public:
    std::string m_tierIndexStr;
    std::string m_itemCountStr;
    int m_tierIndex = 0;
    int m_itemCount = 0;

    int TierIndex() const { return m_tierIndex; }
    int ItemCount() const { return m_itemCount; }

    /// Parses the tier and count texts (0 when not a decimal integer; blanks and a sign accepted), then
    /// the base step; false when the kind texts name no member.
    bool InitData() override;
};
