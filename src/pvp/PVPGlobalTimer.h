#pragma once
#include "engine/Engine.h"

/// The PvP mission's clock: every frame the statistic "MissionDuration" holds the whole seconds since start.
class PVPGlobalTimer : public engine::Behaviour {
public:
    float m_MissionStartTime = 0.0f;

    void Start() override;
    void Update() override;
};
