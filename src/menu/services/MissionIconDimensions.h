/*
 * Pairs a mission category with an icon size, 50 by 50 unless set, and exposes both fields as name
 * and member-pointer pairs that generic code can walk.
 */
#pragma once
#include <tuple>
#include <utility>

#include "core/shared/eMissionCategory.h"
#include "engine/math/Vector2.h"

/// The size of the map icon of a mission category.
struct MissionIconDimensions {
    eMissionCategory m_missionType = eMissionCategory::Progression;
    engine::Vector2 m_iconDimensions{50, 50};

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_missionType", &MissionIconDimensions::m_missionType},
                               std::pair{"m_iconDimensions", &MissionIconDimensions::m_iconDimensions});
    }
};
