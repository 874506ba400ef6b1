#pragma once
#include <tuple>
#include <utility>

#include "arsenal/eUprgradableProps.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

/// The icon of an upgradable property in the menu's icon table.
struct UpgradeTypeAndIcon {
    eUprgradableProps m_upgradeProperty = eUprgradableProps::None;
    engine::Ref<engine::Sprite> m_upgradePropertyIcon;

    static auto ContentFields() {
        return std::make_tuple(
            std::pair{"m_upgradeProperty", &UpgradeTypeAndIcon::m_upgradeProperty},
            std::pair{"m_upgradePropertyIcon", &UpgradeTypeAndIcon::m_upgradePropertyIcon});
    }
};
