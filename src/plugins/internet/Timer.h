#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "plugins/services/ResponseHeader.h"

namespace KVPlugins::Internet {

/// A server time taken at one moment plus a monotonic stopwatch started then. A new time replaces the
/// running one only when it is more than 10 seconds off. Every operation takes the clock's lock.
class Timer {
public:
    static constexpr std::int64_t MARGIN_MILLIS = 10000;

    virtual ~Timer() = default;

    /// The server time now; the device's UTC clock while there is none.
    std::int64_t CurrentMilliSeconds() const;
    bool IsInitialized() const;
    void SetServerTimeInMillis(std::int64_t timeInMillis, bool shouldForceUpdate);
    void SetServerTimeFromServerResponse(const std::optional<ResponseHeader>& header);
    void StopStopwatch();
    /// The acceptance rule and the restart as one step; true when the clock restarted.
    bool UpdateIfAccepted(std::int64_t timeInMillis);

protected:
    bool ShouldUpdate(std::int64_t timeInMillis) const;  ///< caller holds the lock
    void StartStopwatch(std::int64_t timeInMillis);      ///< caller holds the lock
    std::int64_t CurrentLocked() const;

    mutable std::recursive_mutex m_lock;
    std::optional<std::chrono::steady_clock::time_point> stopwatch;
    std::int64_t initialServerTime = 0;
};

}  // namespace KVPlugins::Internet
