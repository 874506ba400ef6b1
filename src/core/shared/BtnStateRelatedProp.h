/*
 * Groups the image and colours that belong to one button state and lists them by name for scene
 * content.
 */
#pragma once
#include <tuple>
#include <utility>

#include "core/shared/UpgradeBtnState.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"

/// The look of the loadout's upgrade level button in one selection state (scene data).
struct BtnStateRelatedProp {
    // Says which state this look belongs to. The enumeration starts at 1, so the explicit default
    // avoids a zero that matches no state.
    UpgradeBtnState m_btnState = UpgradeBtnState::Deselected;
    engine::Ref<engine::Sprite> m_btnStateImage;
    engine::Color m_upgradeIconColor = engine::Color::white();
    engine::Color m_upgradeAmountTextColor = engine::Color::white();
    engine::Color m_upgradeTimerTextColor = engine::Color::white();

    // Ties each content name to a member pointer; a new member needs its own pair to be reachable
    // through this list.
    static auto ContentFields() {
        using B = BtnStateRelatedProp;
        return std::make_tuple(std::pair{"m_btnState", &B::m_btnState},
                               std::pair{"m_btnStateImage", &B::m_btnStateImage},
                               std::pair{"m_upgradeIconColor", &B::m_upgradeIconColor},
                               std::pair{"m_upgradeAmountTextColor", &B::m_upgradeAmountTextColor},
                               std::pair{"m_upgradeTimerTextColor", &B::m_upgradeTimerTextColor});
    }
};
