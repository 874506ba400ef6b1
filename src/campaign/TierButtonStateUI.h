/*
 * Holds one row of a tier button's table of looks; TierIconsController applies the rows whose
 * state matches the new one.
 */
#pragma once
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"

/// The look of a tier button in one state.
struct TierButtonStateUI {
    enum class ButtonStateName : int { Active = 0, InActive = 1, Locked = 2 };

    // A row left at its defaults therefore restyles the inactive state in white.
    ButtonStateName m_tierBtnState = ButtonStateName::InActive;
    engine::Color m_btnBorderColor = engine::Color::white();
    engine::Color m_btnBgColor = engine::Color::white();
    engine::Color m_btnTitleColor = engine::Color::white();
    // May stay empty: the button then keeps its current background sprite and only changes colour.
    engine::Ref<engine::Sprite> m_Imgbg;

    static auto ContentFields() {
        using T = TierButtonStateUI;
        return std::make_tuple(
            std::pair{"m_tierBtnState", &T::m_tierBtnState},
            std::pair{"m_btnBorderColor", &T::m_btnBorderColor}, std::pair{"m_btnBgColor", &T::m_btnBgColor},
            std::pair{"m_btnTitleColor", &T::m_btnTitleColor}, std::pair{"m_Imgbg", &T::m_Imgbg});
    }
};
