#pragma once
#include "engine/Engine.h"

/// Stops game time while the game is paused.
class TimeManagerScript : public engine::MonoBehaviour {
public:
    float m_DefaultTimeStep = 1.0f;

    void Awake() override;
    void OnDisable() override;

    void OnPauseGame();
    void OnUnPauseGame();
};
