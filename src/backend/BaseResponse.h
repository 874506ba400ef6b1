#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/BaseRequest.h"
#include "backend/EventRaiser.h"
#include "backend/KSException.h"

namespace Kestrune {

enum class ResponseStatus { OK = 0, ERR = 1 };

/// One reply: the envelope (status and error object) that every module's response reads first.
class BaseResponse {
public:
    explicit BaseResponse(std::shared_ptr<BaseRequest> request);
    virtual ~BaseResponse() = default;

    ResponseStatus status = ResponseStatus::OK;
    std::int32_t err_code = 0;
    std::string err_str;
    std::string err_msg;
    nlohmann::json raw_data;  ///< the reply object; null when the reply was not a JSON object
    std::shared_ptr<BaseRequest> request;

    /// Reads the envelope, raising the global events it calls for; modules override and run it first.
    virtual void Parse(const std::string& text);
    KSException ToException() const { return KSException(err_code, err_str, err_msg); }
    const std::string& tag() const { return request->TAG; }

protected:
    /// The end of a module's parse: an error reply raises `failure` of the event class with the reply's
    /// error; an ok reply runs `onOk`, which reads its members and then raises the success event. A result
    /// member `onOk` cannot read raises `failure` as a server error naming the member.
    void Conclude(Events::RaiseFunction raise, const char* failure, const std::function<void()>& onOk);
    void Fail(Events::RaiseFunction raise, const char* failure, const KSException& error);
};

}  // namespace Kestrune
