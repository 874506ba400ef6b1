#pragma once
#include "engine/Engine.h"

/// Stops game time while the game is paused.
class TimeManagerScript : public engine::Behaviour {
public:
    float m_DefaultTimeStep = 1.0f;

    void Awake() override;
    void OnDisable() override;

    void OnPauseGame();
    void OnUnPauseGame();
};
