#pragma once
#include <string>

#include "core/shared/eMissionCategory.h"
#include "engine/Engine.h"

/// A level's mission name and category, as set in the scene.
class MissionMono : public engine::Behaviour {
public:
    std::string m_missionName;
    eMissionCategory m_myCategory{};
};
