#pragma once
#include "engine/Engine.h"

/// Casts a sphere along the main camera's centre ray every frame (the hits are not used).
class Demo : public engine::Behaviour {
public:
    static constexpr float kRadius = 3.0f;
    static constexpr float kDistance = 2500.0f;
    void Update() override;
};
