/*
 * Carries one code from request to callback. Reedem creates a shared attempt, answers from stored
 * state if the code is settled, and otherwise posts to the service and parses the enciphered
 * reply. These paths meet in Finish, which starts the acknowledgement before handing over the
 * result. A fresh result already counts as an error, and only an "ok" reply clears that.
 */
#include "engagement/redeem/ReedemReward.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/foundations/TextHelpers.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins::ReedemRewardAPI {

using KVUtils::Diagnostics::Debug;
using Utilities::Util;

namespace {
// Absent and null members both read as empty text, while a member of another type throws, which
// ParseServerResponse turns into E000.
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not text");
    return it->get<std::string>();
}
}  // namespace

ReedemReward::ReedemReward(const std::string& code) : result(code) {
    auto project = ProjectManager::GetInstance();
    // Without a project the address stays empty.
    url = project ? project->redeemRewardUrl : std::string();
}

std::string ReedemReward::GetDataToSend(const std::string& code, bool isAck) const {
    // The ordered type keeps the members in the sequence written here; the plain JSON type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["uniqueId"] = DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("");
    j["gameId"] = PluginsManager::GetGameId();
    j["redeemId"] = code;
    // The request type is the only difference between a redemption request and an acknowledgement.
    if (!isAck) j["requestType"] = REQUEST_TYPE;
    const std::string text = j.dump();
    Debug::Log("Data To Send: " + text);
    return text;
}

void ReedemReward::Reedem(const std::string& code, ReedemRewardDelegate callback) {
    Debug::Log("Start calling Reedem Reward");
    // Shared ownership is required: the network callbacks outlive this function and keep the
    // attempt alive through shared_from_this.
    auto attempt = std::make_shared<ReedemReward>(code);
    try {
        // A settled code carries the error E003 by now, so Finish sends no acknowledgement for it.
        if (attempt->result.IsValidRewardExistInLocalStorage()) return attempt->Finish(callback);
        if (Util::IsNetworkAvailable()) {
            Debug::Log("Start Checking Reedem Data from server");
            return attempt->CheckFromServer(std::move(callback));
        }
        attempt->result.SetErrorCode(Error::E000);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        attempt->result.SetErrorCode(Error::E000);
    }
    attempt->Finish(callback);
}

void ReedemReward::CheckFromServer(ReedemRewardDelegate callback) {
    // Holds the attempt, and with it the result, until the reply has been handled.
    auto self = shared_from_this();
    NetworkUtil::WebRequest_Post(
        url, GetDataToSend(result.Id(), false), NetworkUtil::DEFAULT_TIMEOUT_SECONDS,
        [self, callback](const std::optional<std::string>& body, ResponseHeader header) {
            if (!body) {
                Debug::Log("Error in Network Connection: " + header.error.value_or("no answer"));
                self->result.SetErrorCode(Error::E000);
            } else {
                Debug::Log("Start parsing Serevr Data");
                self->ParseServerResponse(*body);
            }
            self->Finish(callback);
        },
        "ReedemReward.CheckFromServer->>", "application/json");
}

void ReedemReward::ParseServerResponse(const std::string& body) {
    Debug::Log("ParseServerResponse->>Server response: " + body);
    // Leaving early here, for a reply that is not an object or for one without a status keeps the
    // result as it was, which after construction means an error. A status other than "ok" or
    // "error" has the same effect.
    if (body.empty()) return;
    try {
        const auto plain = CryptoUtil::DecryptData(body);
        if (!plain) throw std::runtime_error("the reply cannot be deciphered");
        const auto j = nlohmann::json::parse(*plain);
        if (!j.is_object()) return;
        const std::string status = Text(j, "status");
        if (status.empty()) return;
        Debug::Log("ParseServerResponse->>Status : " + status);
        const std::string lower = TextHelpers::ToLower(status);
        if (lower == "ok") {
            result.SetIsError(false);
            result.SetDeveloperData(Text(j, "developerData"));
        } else if (lower == "error") {
            result.SetIsError(true);
            // Set before the code, because SetErrorCode supplies its stock text only while the
            // description is empty; the service's own message therefore wins.
            result.SetErrorDesc(Text(j, "message"));
            const std::string code = Text(j, "code");
            if (!code.empty()) {
                auto error = ParseError(code);
                // An unknown code ends in the handler below and is reported as E000, with the
                // service's message already in place.
                if (!error) throw std::invalid_argument("unknown error code " + code);
                result.SetErrorCode(*error);
            }
        }
    } catch (const std::exception& e) {
        Debug::LogException(e);
        result.SetErrorCode(Error::E000);
    }
}

void ReedemReward::Finish(const ReedemRewardDelegate& callback) {
    // Nothing here waits for the acknowledgement's answer, so the callback may run before the
    // outcome is recorded.
    SendAck();
    if (result.IsCollected()) result.SetDeveloperData(std::nullopt);
    Debug::Log("Returning Reward Result to Developer: " + result.ToString());
    // The callback gets a reference into the attempt, which may be destroyed soon afterwards; a
    // caller that needs the result later must copy it.
    if (callback) callback(result);
}

void ReedemReward::SendAck() {
    Debug::Log("Call Ack Sending to Server");
    // The acknowledgement flag is read from the store, so one recorded by an earlier attempt with
    // the same code also prevents a second send.
    if (result.IsError() || result.DidSendAckToServer() || !Util::IsNetworkAvailable()) {
        Debug::Log("No ack to Server, Ack Already Send or ID Have Error");
        return;
    }
    Debug::Log("Start Ack Sending to Server");
    auto self = shared_from_this();
    NetworkUtil::WebRequest_Post(
        url, GetDataToSend(result.Id(), true), NetworkUtil::DEFAULT_TIMEOUT_SECONDS,
        [self](const std::optional<std::string>& body, ResponseHeader header) {
            if (!body) {
                Debug::Log("Ack Response from Server: " + header.error.value_or("no answer"));
                // Recording false leaves a later successful attempt free to acknowledge again.
                self->result.SetDidSendAckToServer(false);
                return;
            }
            Debug::Log("Ack Response from Server: " + *body);
            // A reply that cannot be deciphered becomes empty text, fails both searches below and
            // is recorded as not acknowledged. Lowering the case lets "OK" match as well.
            const std::string plain = TextHelpers::ToLower(CryptoUtil::DecryptData(*body).value_or(""));
            self->result.SetDidSendAckToServer(plain.find("status") != std::string::npos &&
                                               plain.find("ok") != std::string::npos);
        },
        "ReedemReward.SendAck->>", "application/json");
}

}  // namespace KVPlugins::ReedemRewardAPI
