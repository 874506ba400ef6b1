#pragma once
#include "engine/Engine.h"

/// Turns its object by a fixed amount of degrees every frame.
class RotatorScript : public engine::Behaviour {
public:
    engine::Vector3 RotateAmount;

    void Update() override;
};
