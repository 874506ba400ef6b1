#pragma once
#include <string>

#include "engine/Engine.h"

/// Timed intel income of the player base, owned by the game state: a one-minute countdown on the persistent
/// timers whose every end delivers one tick of the economy row's hourly rate. The first tick after the
/// profile was loaded pays for the whole absence since the countdown was registered (1 to 1000 ticks).
class IntelGenerator {
public:
    /// The countdown's key: this kind, "|", the player key, then the suffix.
    static constexpr const char* kTimerKind = "IntelGeneration";
    static constexpr const char* kTimerSuffix = "IntelGenerator";
    static constexpr int kMaxCatchUpTicks = 1000;

    /// Ticks deliver intel only while set.
    bool m_isWorking = true;
    /// Multiplier of the next delivery (the catch-up after an absence).
    int m_timefactor = 1;
    /// Tick length in minutes.
    float m_timeInterval = 1.0f;
    /// The next tick computes the catch-up multiplier.
    bool IsWakingUp = false;

    /// Receivers of each tick's intel.
    engine::Event<float> OnIntelGenerated;

    bool IsWorking() const { return m_isWorking; }
    void SetIsWorking(bool v) { m_isWorking = v; }

    /// The countdown's key for the current player profile.
    static std::string TimerKey();
    /// Registers the tick countdown; without `override` an existing one keeps its times and only gets the
    /// new callback, so a countdown saved before the app closed still measures the absence.
    void RegisterTimer(bool override);
    /// The tick.
    void OnTimerUp();
    /// The catch-up multiplier from the registration time of the countdown being processed.
    void OnWakeUp();
    /// Intel of one tick: the economy row's hourly rate spread over the ticks of an hour; 0 without an
    /// economy upgrade key.
    float GetIntelGenerated() const;
    void GetIntelGeneratedDuringDuration() {}
};
