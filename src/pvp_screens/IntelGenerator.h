#pragma once
#include "engine/Engine.h"

/// Timed intel income of the player base: a repeating countdown in minutes that raises OnIntelGenerated.
class IntelGenerator {
public:
    static constexpr const char* kTimerKey = "IntelGeneration|IntelGenerator";

    bool IsWakingUp = false;
    bool m_isWorking = true;
    float m_timeFactor = 1.0f;
    float m_intervalMinutes = 1.0f;
    /// Intel produced by one interval.
    float m_amountPerInterval = 1.0f;

    engine::Event<float> OnIntelGenerated;

    /// Registers the repeating intel countdown with the account controller's timers.
    void RegisterTimer(bool overrideExisting);

private:
    void OnTimer();
};
