/*
 * Holds one state's sprite and three colours as plain data, with a table of field names through
 * which code can reach the members by name.
 */
#pragma once
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"

/// The look of the loadout's upgrade button in one state.
struct BtnStateRelatedProp {
    // Numbering starts at 1, so a zero matches no state.
    enum class UpgradeBtnState { Selected = 1, Deselected = 2, NotAvailable = 3 };

    UpgradeBtnState m_btnState = UpgradeBtnState::Selected;
    engine::Ref<engine::Sprite> m_btnStateImage;
    engine::Color m_upgradeIconColor = engine::Color::white();
    engine::Color m_upgradeAmountTextColor = engine::Color::white();
    engine::Color m_upgradeTimerTextColor = engine::Color::white();

    // Pairs each name with a member pointer; a new member stays invisible to readers of this table
    // until it is added here.
    static auto ContentFields() {
        using P = BtnStateRelatedProp;
        return std::make_tuple(std::pair{"m_btnState", &P::m_btnState},
                               std::pair{"m_btnStateImage", &P::m_btnStateImage},
                               std::pair{"m_upgradeIconColor", &P::m_upgradeIconColor},
                               std::pair{"m_upgradeAmountTextColor", &P::m_upgradeAmountTextColor},
                               std::pair{"m_upgradeTimerTextColor", &P::m_upgradeTimerTextColor});
    }
};
