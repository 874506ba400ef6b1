/*
 * Pairs an upgrade property with the sprite that stands for it; ContentFields names both members
 * as text, so a member that is added or renamed must be changed there too.
 */
#pragma once
#include <tuple>
#include <utility>

#include "core/shared/eUprgradableProps.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

/// An upgrade property with its icon.
struct UpgradeTypeAndIcon {
    eUprgradableProps m_upgradeProperty = eUprgradableProps::Damage;
    engine::Ref<engine::Sprite> m_upgradePropertyIcon;

    static auto ContentFields() {
        return std::make_tuple(
            std::pair{"m_upgradeProperty", &UpgradeTypeAndIcon::m_upgradeProperty},
            std::pair{"m_upgradePropertyIcon", &UpgradeTypeAndIcon::m_upgradePropertyIcon});
    }
};
