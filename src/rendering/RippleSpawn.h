#pragma once
#include "engine/Engine.h"
#include "rendering/WaterSimulator.h"

/// Stamps a ripple into the sea at its own position every frame.
class RippleSpawn : public engine::Behaviour {
public:
    engine::Ref<WaterSimulator> waterSimulator;
    float m_fRippleSize = 1.0f;

    void Start() override;
    void Update() override;
};
