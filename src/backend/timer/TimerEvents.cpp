#include "backend/timer/TimerEvents.h"

namespace Kestrune::Events {

engine::Event<std::int64_t, Kestrune::Timer::DateTime, const std::string&> Timer::OnCurrentTimeRequestSuccess;
FailureEvent Timer::OnCurrentTimeRequestFailed;
Timer::TimerEvent Timer::OnTimerAddSuccess;
FailureEvent Timer::OnTimerAddFailed;
Timer::TimerEvent Timer::OnTimerCancelSuccess;
FailureEvent Timer::OnTimerCancelFailed;

void Timer::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnCurrentTimeRequestSuccess", OnCurrentTimeRequestSuccess),
        Slot("OnCurrentTimeRequestFailed", OnCurrentTimeRequestFailed),
        Slot("OnTimerAddSuccess", OnTimerAddSuccess),
        Slot("OnTimerAddFailed", OnTimerAddFailed),
        Slot("OnTimerCancelSuccess", OnTimerCancelSuccess),
        Slot("OnTimerCancelFailed", OnTimerCancelFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
