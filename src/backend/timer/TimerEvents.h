#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/EventRaiser.h"
#include "backend/timer/Timer.h"

namespace Kestrune::Events {

/// Results of the clock and timer module.
class Timer {
public:
    using TimerEvent = engine::Event<const std::shared_ptr<Kestrune::Timer>&, const std::string&>;

    /// The server's Unix seconds, the same instant as a UTC date-time, and the tag.
    static engine::Event<std::int64_t, Kestrune::Timer::DateTime, const std::string&>
        OnCurrentTimeRequestSuccess;
    static FailureEvent OnCurrentTimeRequestFailed;
    static TimerEvent OnTimerAddSuccess;
    static FailureEvent OnTimerAddFailed;
    static TimerEvent OnTimerCancelSuccess;  ///< the very timer that was cancelled
    static FailureEvent OnTimerCancelFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
