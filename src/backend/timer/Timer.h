#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/timer/TimerType.h"

namespace Kestrune {

class KSUser;

/// A server-side timer of a user, and the library's Unix-time conversions.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    static const DateTime UNIX_EPOC;  ///< 1970-01-01 00:00:00 UTC

    std::shared_ptr<KSUser> owner;
    std::string timer_id;
    std::int64_t timestamp = 0;  ///< Unix seconds at which the timer is due
    TimerType type = TimerType::TIMER_ONE_SHOT;

    /// UNIX_EPOC plus that many seconds, a UTC date-time. Any thread.
    static DateTime ConvertToDateTime(double seconds);
    /// Whole seconds from UNIX_EPOC, the fraction cut toward zero. Any thread.
    static std::int64_t ConvertToUnixTime(DateTime dateTime);
    static std::int64_t ConvertToUnixTime(std::chrono::system_clock::time_point dateTime);

    /// Asks the server's clock; the answer comes as Events::Timer::OnCurrentTimeRequest*.
    static void GetCurrentTime(const std::string& tag = "");
    /// Creates a timer of `interval` seconds from the device's current UTC time.
    static void AddTimer(const std::shared_ptr<KSUser>& owner, std::int64_t interval, TimerType type,
                         const std::string& tag = "");
    void Cancel(const std::string& tag = "");
};

}  // namespace Kestrune
