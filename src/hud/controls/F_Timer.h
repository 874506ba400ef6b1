#pragma once
#include "engine/Engine.h"

/// Measures real frame time for animations that run while the game is paused, and steps the in-level
/// input component once more per frame while the time scale is 0.
class F_Timer : public engine::Behaviour {
public:
    float lastFrameTime = 0.0f;

    /// The real time between the last two frames.
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }

    void Start() override;

private:
    engine::Routine KeepTime();
    static inline float s_unscaledDeltaTime = 0.0f;
};
