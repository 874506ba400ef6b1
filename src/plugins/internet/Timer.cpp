/*
 * Computes the server time as a base value plus the time elapsed on a monotonic stopwatch, so
 * changes to the device clock do not shift it. stopwatch and initialServerTime form a pair, set
 * together under m_lock, and the presence of stopwatch is the sign that a server time exists. The
 * protected methods rely on the lock their public callers have taken.
 */
#include "plugins/internet/Timer.h"

#include "engine/core/MonotonicClock.h"
#include "engine/core/WallClock.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins::Internet {

using KVUtils::Diagnostics::Debug;

std::int64_t Timer::CurrentLocked() const {
    if (stopwatch) {
        // A base of 1700000000000 set 2500 ms ago reads 1700000002500.
        auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(engine::MonotonicClock::Now() - *stopwatch);
        return initialServerTime + elapsed.count();
    }
    if (Debug::DebugLogEnabled())
        Debug::Log("KVTimer->>CurrentMilliSeconds->>No server time set up, using device time");
    return Utilities::Util::GetMilliSeconds(
        std::chrono::time_point_cast<std::chrono::milliseconds>(engine::WallClock::UtcNow()));
}

std::int64_t Timer::CurrentMilliSeconds() const {
    std::lock_guard g(m_lock);
    return CurrentLocked();
}

bool Timer::IsInitialized() const {
    std::lock_guard g(m_lock);
    return stopwatch.has_value();
}

bool Timer::ShouldUpdate(std::int64_t t) const {
    try {
        if (t < 1) return false;
        if (!stopwatch) return true;
        // On a clock reading 50000, a time of 60000 is exactly 10000 off and refused, while 60001
        // is accepted.
        const std::int64_t diff = t - CurrentLocked();
        return diff < -MARGIN_MILLIS || diff > MARGIN_MILLIS;
    } catch (const std::exception& e) {
        Debug::Log(std::string("KVTimer->>ShouldUpdate->>Exception->>") + e.what());
        return false;
    }
}

void Timer::StartStopwatch(std::int64_t t) {
    if (Debug::DebugLogEnabled())
        Debug::Log("KVTimer->>StartStopwatch()->>Setting serverTime: " + std::to_string(t));
    initialServerTime = t;
    stopwatch = engine::MonotonicClock::Now();
}

bool Timer::UpdateIfAccepted(std::int64_t t) {
    std::lock_guard g(m_lock);
    if (!ShouldUpdate(t)) return false;
    StartStopwatch(t);
    return true;
}

void Timer::SetServerTimeInMillis(std::int64_t t, bool shouldForceUpdate) {
    std::lock_guard g(m_lock);
    // Forcing skips every test, including the one that refuses times below 1.
    if (shouldForceUpdate || ShouldUpdate(t)) StartStopwatch(t);
}

void Timer::SetServerTimeFromServerResponse(const std::optional<ResponseHeader>& header) {
    try {
        if (!header) return;
        const std::string date = header->Date();
        if (date.empty()) return;
        const std::int64_t t = Utilities::Util::GetMillisFromServerTime(date);
        Debug::Log("KVTimer->>ServerTime: " + date + ", Millis: " + std::to_string(t));
        // A response's date restarts the clock without the margin test. The lock is taken only
        // now, after parsing and logging.
        std::lock_guard g(m_lock);
        StartStopwatch(t);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void Timer::StopStopwatch() {
    std::lock_guard g(m_lock);
    // The old base stays but is not read without a stopwatch, and the next time of 1 or more is
    // taken whatever its distance.
    if (stopwatch) stopwatch.reset();
    if (Debug::DebugLogEnabled()) Debug::Log("KVTimer->>StopStopwatch->> Called");
}

}  // namespace KVPlugins::Internet
