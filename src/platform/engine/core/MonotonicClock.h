#pragma once
#include <chrono>
#include <functional>

namespace engine {

/// The steady clock that code measuring real time reads (time-outs, stopwatches, request durations) in
/// place of the system's. Tests freeze it and advance it by hand, so a time-out expires without waiting.
class MonotonicClock {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;

    static TimePoint Now();
    static double SecondsSince(TimePoint start) {
        return std::chrono::duration<double>(Now() - start).count();
    }
    static double MillisSince(TimePoint start) {
        return std::chrono::duration<double, std::milli>(Now() - start).count();
    }

    /// Holds the clock at its present reading until advanced or released.
    static void Freeze();
    /// Moves a held clock on (holding it first when it runs free).
    static void Advance(Duration d);
    static bool frozen();
    /// Back to the system's steady clock, continuing from the held reading so time never runs backwards.
    static void UseSystem();

    /// Background work counted so that a run stepping a held clock can let every worker settle between
    /// steps: counted from construction (on the starting thread, before the worker starts) until destroyed.
    class Work {
    public:
        Work();
        ~Work();
        Work(Work&& other) noexcept : m_counted(other.m_counted) { other.m_counted = false; }
        Work& operator=(Work&&) = delete;
        /// Called first on the worker's own thread: its clock waits then stop counting while they wait.
        void Enter() const;

    private:
        bool m_counted = true;
    };
    /// Waits until the clock reaches `deadline` or `stop()` holds (polled every few milliseconds). A counted
    /// worker is not counted while it waits, and counts again as soon as a held clock is moved past the
    /// deadline, before Advance returns.
    static void SleepUntil(TimePoint deadline, const std::function<bool()>& stop);
    /// Waits, at most `limit` of real time, until no counted work is running; false when it timed out.
    static bool WaitUntilIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
