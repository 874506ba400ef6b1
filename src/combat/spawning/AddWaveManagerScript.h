#pragma once
#include <string>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"

/// Names the sabotage and reinforcement wave sets of a level; listens to the mission end and does nothing
/// else.
class AddWaveManagerScript : public engine::Behaviour {
public:
    std::string m_SabotagePk;
    std::string m_ReinforcementPk;

    void Start() override;
    void OnDestroy() override;
    void OnMissionEnd(MissionState endState);
};
