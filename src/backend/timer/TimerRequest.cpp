#include "backend/timer/TimerRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/timer/TimerEvents.h"
#include "engine/core/WallClock.h"

namespace Kestrune::Internal::Modules::Timer {

using Events::Args;
using Raise = Events::Timer;

CurrentTimeRequest::CurrentTimeRequest(std::string tag) : BaseRequest("timer/current_time", std::move(tag)) {}

bool CurrentTimeRequest::ProcessResponse(const std::string& text) {
    CurrentTimeResponse(shared_from_this()).Parse(text);
    return true;
}

void CurrentTimeResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnCurrentTimeRequestFailed", [&] {
        const auto seconds = ReplyMembers::Integer(raw_data, "timestamp");
        Raise::RaiseEvent(
            "OnCurrentTimeRequestSuccess",
            Args(seconds, Kestrune::Timer::ConvertToDateTime(static_cast<double>(seconds)), tag()));
    });
}

TimerAddRequest::TimerAddRequest(std::shared_ptr<KSUser> owner, std::int64_t seconds, TimerType kind,
                                 std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "timer/{0}/{1}/add", std::move(owner), std::move(tag)),
      interval(seconds),
      start_time(Kestrune::Timer::ConvertToUnixTime(engine::WallClock::UtcNow())),
      type(kind) {
    if (type == TimerType::TIMER_ONE_SHOT) AddField("timeout", std::to_string(interval));
    if (type == TimerType::TIMER_PERIODIC) AddField("period", std::to_string(interval));
}

bool TimerAddRequest::ProcessResponse(const std::string& text) {
    return Respond<TimerAddResponse, TimerAddRequest>(text);
}

TimerAddResponse::TimerAddResponse(std::shared_ptr<TimerAddRequest> request)
    : BaseResponse(request), m_request(request) {}

void TimerAddResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnTimerAddFailed", [&] {
        auto timer = std::make_shared<Kestrune::Timer>();
        timer->owner = m_request->user;
        timer->timer_id = ReplyMembers::Text(raw_data, "timer_id");
        timer->timestamp = m_request->start_time + m_request->interval;
        timer->type = m_request->type;
        Raise::RaiseEvent("OnTimerAddSuccess", Args(timer, tag()));
    });
}

TimerCancelRequest::TimerCancelRequest(std::shared_ptr<Kestrune::Timer> t, std::string tag)
    : BaseRequest("timer/{0}/cancel", std::move(tag)), timer(std::move(t)) {}

bool TimerCancelRequest::ProcessResponse(const std::string& text) {
    TimerCancelResponse(std::static_pointer_cast<TimerCancelRequest>(shared_from_this())).Parse(text);
    return true;
}

TimerCancelResponse::TimerCancelResponse(std::shared_ptr<TimerCancelRequest> request)
    : BaseResponse(request), m_request(request) {}

void TimerCancelResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnTimerCancelFailed",
             [&] { Raise::RaiseEvent("OnTimerCancelSuccess", Args(m_request->timer, tag())); });
}

}  // namespace Kestrune::Internal::Modules::Timer
