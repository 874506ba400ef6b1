#pragma once
#include <functional>
#include <string>

class TimerManager;

/// One named countdown of the persistent timers.
class Timeobject {
public:
    explicit Timeobject(TimerManager* manager) : m_timerManagerRef(manager) {}

    std::string m_key;
    std::string m_endTime;
    std::string m_regTime;
    float m_timeInSeconds = 0.0f;
    float m_timeRemainingInSeconds = 0.0f;
    std::function<void()> m_OnTimesUp;
    /// Receives the seconds from registration to completion.
    std::function<void(float)> m_OnTimesUpWithTime;
    std::function<void()> m_OnTimerCancelled;
    bool m_isTimerUp = false;

    float TimeRemainingInSeconds() const { return m_timeRemainingInSeconds; }
    float TimeElaspsedSinceBeginning() const { return m_realTimeElapsedSinceRegistration; }

private:
    friend class TimerManager;
    float m_realTimeElapsedSinceRegistration = 0.0f;
    // Its owner, which nothing reads back yet: a batch compiling the manager with it would warn otherwise.
    [[maybe_unused]] TimerManager* m_timerManagerRef = nullptr;
};
