#pragma once
#include <tuple>
#include <utility>

#include "core/shared/eMissionType.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

/// The picture of one mission type, as the mission description panel lists them.
struct MissionIconsData {
    eMissionType m_MissionType = eMissionType::None;
    engine::Ref<engine::Sprite> m_MissionImage;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_MissionType", &MissionIconsData::m_MissionType},
                               std::pair{"m_MissionImage", &MissionIconsData::m_MissionImage});
    }
};
