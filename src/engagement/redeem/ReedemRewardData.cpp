/*
 * Holds the state of one redeem code and mirrors it in the preferences, so that a later attempt
 * with the same code starts from what is known. The constructor loads the stored values, and the
 * setters change the member and the store together. The error flag is raised by every SetErrorCode
 * and falls only through SetIsError(false).
 */
#include "engagement/redeem/ReedemRewardData.h"

#include <nlohmann/json.hpp>

#include "plugins/foundation/Debug.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::ReedemRewardAPI {

using KVUtils::Diagnostics::Debug;

namespace {
// These suffixes name persisted values; changing one makes the values already stored under it
// unreachable.
constexpr const char* IS_ERROR = "_RedeemReward_IsError";
constexpr const char* ERROR_CODE = "_ErrorCode";
constexpr const char* DEVELOPER_DATA = "_RedeemReward_DeveloperData";
constexpr const char* DID_SEND_ACK = "_RedeemReward_DidSendAckToServer";
constexpr const char* IS_COLLECTED = "_RedeemReward_IsCollected";
}  // namespace

std::string Description(Error error) {
    switch (error) {
        case Error::E000:
            return "Error in Network Connection";
        case Error::E001:
            return "Invalid Request, Parameter missing";
        case Error::E002:
            return "Entry Not Present In Database";
        case Error::E003:
            return "Reward Already Claimed";
        default:
            return {};
    }
}

// The match is exact and case-sensitive, so "e001" gives nothing. The caller must decide what an
// unknown name means.
std::optional<Error> ParseError(const std::string& name) {
    if (name == "E000") return Error::E000;
    if (name == "E001") return Error::E001;
    if (name == "E002") return Error::E002;
    if (name == "E003") return Error::E003;
    return std::nullopt;
}

ReedemRewardData::ReedemRewardData(std::string code) : id(std::move(code)) {
    KVPlayerPref::SetString(Key(""), id);
    isCollected = KVPlayerPref::GetBool(Key(IS_COLLECTED), false);
    didSendAckToServer = KVPlayerPref::GetBool(Key(DID_SEND_ACK), false);
    developerData = KVPlayerPref::GetString(Key(DEVELOPER_DATA), std::nullopt);
    // A code without a stored error loads as 0, yet the setter still raises the error flag. The
    // attempt therefore starts as failed until the service says otherwise. The stored error flag
    // is not consulted.
    SetErrorCode(static_cast<Error>(KVPlayerPref::GetInt(Key(ERROR_CODE), 0)));
}

bool ReedemRewardData::DidSendAckToServer() const {
    // Asks the store rather than the member, so an acknowledgement recorded through another object
    // under the same key is seen too.
    return KVPlayerPref::GetBool(Key(DID_SEND_ACK), false);
}

void ReedemRewardData::SetId(const std::string& value) {
    id = value;
    KVPlayerPref::SetString(Key(""), id);
}

void ReedemRewardData::SetErrorCode(Error value) {
    errorCode = value;
    KVPlayerPref::SetInt(Key(ERROR_CODE), static_cast<int>(value));
    SetIsError(true);
    // An existing description is kept, and a code numbered 0 gets no text here.
    if (static_cast<int>(value) > 0 && errorDesc.empty()) errorDesc = Description(value);
}

void ReedemRewardData::SetDeveloperData(const std::optional<std::string>& value) {
    developerData = value;
    KVPlayerPref::SetString(Key(DEVELOPER_DATA), value);
}

void ReedemRewardData::SetIsError(bool value) {
    isError = value;
    KVPlayerPref::SetBool(Key(IS_ERROR), value);
}

void ReedemRewardData::SetDidSendAckToServer(bool value) {
    didSendAckToServer = value;
    KVPlayerPref::SetBool(Key(DID_SEND_ACK), value);
}

bool ReedemRewardData::IsRewardExistInStorage() const {
    return KVPlayerPref::HasKey(Key(""));
}

// True means that the code is settled and needs no request: it was refused as claimed, or its
// reward is collected. Any other stored error, such as E000 from an offline attempt, returns
// false, so the service is asked again.
bool ReedemRewardData::IsValidRewardExistInLocalStorage() {
    if (!IsRewardExistInStorage()) return false;
    Debug::Log(id + ", Is reward Exist in Storage: true");
    if (errorCode == Error::E003) {
        Debug::Log("Reward Already Collected");
    } else if (isCollected) {
        Debug::Log("Is reward collected: true");
        // The setter also stores the code, so the next attempt with this code takes the first
        // branch.
        SetErrorCode(Error::E003);
    } else {
        return false;
    }
    Debug::Log("Is Local reward valid true");
    return true;
}

std::map<std::string, std::string> ReedemRewardData::ToDictonary() const {
    auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    return {{"Id", id},
            {"DeveloperData", developerData.value_or("")},
            {"IsCollected", b(isCollected)},
            {"IsError", b(isError)},
            {"ErrorCode", std::to_string(static_cast<int>(errorCode))},
            {"ErrorDesc", errorDesc},
            {"DidSendAckToServer", b(DidSendAckToServer())}};
}

// The map is sorted by key, so the text begins with "DeveloperData" whatever the order in the
// initialiser.
std::string ReedemRewardData::ToString() const {
    return nlohmann::json(ToDictonary()).dump();
}

}  // namespace KVPlugins::ReedemRewardAPI
