#pragma once
#include "engine/Engine.h"

/// Turns about its own forward axis at a steady rate (degrees per second).
class rotate : public engine::Behaviour {
public:
    float m_fSpeed = 1.0f;
    void Update() override;
};
