/*
 * Turns a reply text into a status and error fields, and turns those into events. Parse comes
 * first: it fills raw_data, or the err_ fields when the reply is not a success, and raises the
 * events common to all modules. Conclude then runs the module's own reading of the data, or raises
 * the module's failure event through Fail.
 */
#include "backend/BaseResponse.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/KSManagerEvents.h"
#include "backend/ReplyMembers.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"

namespace Kestrune {

namespace {
constexpr const char* kInvalidJson = "Invalid JSON in output";

}  // namespace

BaseResponse::BaseResponse(std::shared_ptr<BaseRequest> req) : request(std::move(req)) {}

void BaseResponse::Parse(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    // Covers text that does not parse as well as valid JSON of another kind, such as a list or
    // null; raw_data is left untouched.
    if (!j.is_object()) {
        status = ResponseStatus::ERR;
        err_code = KSException::E_SERVER_ERROR_CODE;
        err_str = "E_SERVER_ERROR";
        err_msg = kInvalidJson;
        Events::KSManager::RaiseEvent("OnServerError", Events::Args(ToException(), tag()));
        return;
    }
    raw_data = std::move(j);
    auto statusText = ReplyMembers::OptText(raw_data, "status");
    // Success needs a text status equal to "ok" in any letter case; the status member keeps the
    // value it had.
    if (statusText && TextHelpers::ToLower(*statusText) == "ok") return;

    status = ResponseStatus::ERR;
    const std::string lowered = statusText ? TextHelpers::ToLower(*statusText) : "";
    auto error = raw_data.find("error");
    std::optional<std::int64_t> code;
    std::optional<std::string> codeStr, message;
    if (error != raw_data.end()) {
        code = ReplyMembers::OptInteger(*error, "code");
        codeStr = ReplyMembers::OptText(*error, "code_str");
        message = ReplyMembers::OptText(*error, "message");
    }
    // An error object counts only when all three members were read; one missing member discards
    // the other two as well.
    if (statusText && code && codeStr && message) {
        // A code of 4294967297 (2^32 + 1) becomes 1.
        err_code = static_cast<std::int32_t>(static_cast<std::uint32_t>(*code));  // its low 32 bits
        err_str = *codeStr;
        err_msg = *message;
    } else {
        // No text status, or a failure without a complete error object: a server error naming what is wrong.
        err_code = KSException::E_SERVER_ERROR_CODE;
        err_str = "E_SERVER_ERROR";
        err_msg = ReplyMemberError(statusText ? "error" : "status").what();
    }
    // Returns after its event, so a maintenance reply does not also raise the locked-profile one.
    // Other failures raise nothing here and are left to Conclude.
    if (lowered == "maintenance") {
        Events::KSManager::RaiseEvent("OnServerMaintenanceError", Events::Args(ToException(), tag()));
        return;
    }
    if (err_str == "E_PROFILE_LOCKED")
        Events::KSManager::RaiseEvent("OnProfileLockedError", Events::Args(ToException(), tag()));
}

void BaseResponse::Fail(Events::RaiseFunction raise, const char* failure, const KSException& error) {
    raise(failure, Events::Args(error, tag()));
}

void BaseResponse::Conclude(Events::RaiseFunction raise, const char* failure,
                            const std::function<void()>& onOk) {
    if (status == ResponseStatus::ERR) return Fail(raise, failure, ToException());
    // A missing or unreadable member found by onOk becomes the module's failure event. What onOk
    // did before the throw is not undone, so it should read its members before acting on them.
    // Other exception types pass through.
    try {
        onOk();
    } catch (const ReplyMemberError& e) {
        engine::Debug::LogError(std::string("BaseResponse: ") + e.what() + " (" + request->req_url + ")");
        Fail(raise, failure, KSException::ServerError(e.what()));
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogError(std::string("BaseResponse: unreadable output: ") + e.what());
        Fail(raise, failure,
             KSException::ServerError(std::string("Unreadable member in output: ") + e.what()));
    }
}

}  // namespace Kestrune
