#pragma once
#include "engine/Engine.h"

/// The sample scene's only behaviour: turns its object and reports once a second.
class SampleBeacon : public engine::Behaviour {
public:
    float m_degreesPerSecond = 90.0f;
    float m_reportEvery = 1.0f;

    void Start() override;
    void Update() override;

private:
    float m_nextReport = 0.0f;
};
