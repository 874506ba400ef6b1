#pragma once
#include "engine/Engine.h"

/// Makes a helicopter bob up and down about its local height 0.
class AIHelicopterBobScript : public engine::Behaviour {
public:
    float m_BobOffset = 1.0f;
    float m_BobRate = 2.5f;

    void Update() override;
};
