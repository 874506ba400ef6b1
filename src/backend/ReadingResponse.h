#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "backend/BaseResponse.h"

namespace Kestrune {

/// A response whose reading runs inside the failure twin's guard: `read` gets the reply object and raises
/// the success event of `Raise`; an error reply, or a member `read` cannot read, raises `failure`.
template <class Raise>
class ReadingResponse : public BaseResponse {
public:
    ReadingResponse(std::shared_ptr<BaseRequest> request, const char* failure,
                    std::function<void(const nlohmann::json&)> read)
        : BaseResponse(std::move(request)), m_failure(failure), m_read(std::move(read)) {}
    void Parse(const std::string& text) override {
        BaseResponse::Parse(text);
        Conclude(&Raise::RaiseEvent, m_failure, [&] { m_read(raw_data); });
    }

private:
    const char* m_failure;
    std::function<void(const nlohmann::json&)> m_read;
};

}  // namespace Kestrune
