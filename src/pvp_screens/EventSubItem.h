#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

class PVPRewardItem;

/// One prize line of a league prize or milestone entry: the amount and the item's picture.
class EventSubItem {
public:
    std::string amount;
    std::string imagePath;
    engine::Ref<engine::Sprite> image;

    EventSubItem() = default;
    /// The count as text (empty below 1) and the picture of the reward's type.
    explicit EventSubItem(PVPRewardItem& reward);
};
