#pragma once
#include <cstdint>

#include "backend/BaseResponse.h"
#include "backend/timer/Timer.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Timer {

/// GET "timer/current_time".
class CurrentTimeRequest : public BaseRequest {
public:
    explicit CurrentTimeRequest(std::string tag);
    std::string GetURL() override { return req_url; }
    bool ProcessResponse(const std::string& text) override;
};

class CurrentTimeResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
    void Parse(const std::string& text) override;
};

/// GET "timer/{0}/{1}/add" with "timeout" (one-shot) or "period" (periodic); notes the device's UTC second.
class TimerAddRequest : public KSUserRequest {
public:
    TimerAddRequest(std::shared_ptr<KSUser> owner, std::int64_t interval, TimerType type, std::string tag);
    std::int64_t interval;
    std::int64_t start_time;
    TimerType type;
    bool ProcessResponse(const std::string& text) override;
};

class TimerAddResponse : public BaseResponse {
public:
    explicit TimerAddResponse(std::shared_ptr<TimerAddRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<TimerAddRequest> m_request;
};

/// GET "timer/{0}/cancel", {0} the timer's id.
class TimerCancelRequest : public BaseRequest {
public:
    TimerCancelRequest(std::shared_ptr<Kestrune::Timer> timer, std::string tag);
    std::shared_ptr<Kestrune::Timer> timer;
    std::string GetURL() override { return FillPath(req_url, {timer->timer_id}); }
    bool ProcessResponse(const std::string& text) override;
};

class TimerCancelResponse : public BaseResponse {
public:
    explicit TimerCancelResponse(std::shared_ptr<TimerCancelRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<TimerCancelRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::Timer
