#include "backend/timer/Timer.h"

#include <cmath>

#include "backend/timer/TimerRequest.h"

namespace Kestrune {

const Timer::DateTime Timer::UNIX_EPOC{};

Timer::DateTime Timer::ConvertToDateTime(double seconds) {
    return UNIX_EPOC + std::chrono::milliseconds(std::llround(seconds * 1000.0));
}

std::int64_t Timer::ConvertToUnixTime(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - UNIX_EPOC).count();
}

std::int64_t Timer::ConvertToUnixTime(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

void Timer::GetCurrentTime(const std::string& tag) {
    std::make_shared<Internal::Modules::Timer::CurrentTimeRequest>(tag)->Execute();
}

void Timer::AddTimer(const std::shared_ptr<KSUser>& owner, std::int64_t interval, TimerType type,
                     const std::string& tag) {
    std::make_shared<Internal::Modules::Timer::TimerAddRequest>(owner, interval, type, tag)->Execute();
}

void Timer::Cancel(const std::string& tag) {
    std::make_shared<Internal::Modules::Timer::TimerCancelRequest>(shared_from_this(), tag)->Execute();
}

}  // namespace Kestrune
