#pragma once
#include <chrono>

namespace engine {

/// The date and time of day; tests fix or advance it so timers and offers run without waiting.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    /// Local time as a UTC-based time point shifted by the local offset.
    static TimePoint Now();
    static std::chrono::minutes LocalOffset();

    static void Freeze(TimePoint utc);
    static void Advance(std::chrono::system_clock::duration d);
    static void SetLocalOffset(std::chrono::minutes offset);
    /// Back to the system clock and the system's offset.
    static void UseSystem();
};

}  // namespace engine
