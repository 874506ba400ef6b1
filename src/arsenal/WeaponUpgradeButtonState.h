#pragma once
#include <tuple>
#include <utility>

#include "core/shared/UpgradeBtnState.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

/// The picture of an upgrade panel row's property button in one selection state.
struct WeaponUpgradeButtonState {
    UpgradeBtnState m_btnState = UpgradeBtnState::Deselected;
    engine::Ref<engine::Sprite> m_btnStateImage;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_btnState", &WeaponUpgradeButtonState::m_btnState},
                               std::pair{"m_btnStateImage", &WeaponUpgradeButtonState::m_btnStateImage});
    }
};
