/*
 * Ties a slot kind to its background and icon sprites, and lists the members by name for code that
 * walks them generically.
 */
#pragma once
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "store/IAPDataType.h"

/// The look of one kind of premium-shop slot.
class IAPDataAssets {
public:
    IAPDataType m_type = IAPDataType::TYPE_1;
    engine::Ref<engine::Sprite> m_bgImage;
    engine::Ref<engine::Sprite> m_icon;

    // A new member needs an entry here as well, or code using this list will not see it.
    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_type", &IAPDataAssets::m_type},
                               std::pair{"m_bgImage", &IAPDataAssets::m_bgImage},
                               std::pair{"m_icon", &IAPDataAssets::m_icon});
    }
};
