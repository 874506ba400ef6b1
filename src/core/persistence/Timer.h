#pragma once
#include <string>

#include "engine/Engine.h"

/// Reports the whole seconds passed between rounds, across restarts too: each round sends "TimelyUpdate"
/// (a double) to its own object, then waits `updateRate` seconds of game time.
class Timer : public engine::Behaviour {
public:
    float updateRate = 0.0f;
    std::string timePrefsKey = "DefaultTimeKey";

    void OnEnable() override;
    engine::Routine UpdateSeconds();
};
