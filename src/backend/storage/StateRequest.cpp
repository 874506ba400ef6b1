#include "backend/storage/StateRequest.h"

#include <openssl/evp.h>

#include "backend/ReplyMembers.h"
#include "backend/storage/KSAppState.h"
#include "backend/storage/StorageEvents.h"

namespace Kestrune {

KSAppStateEntry KSAppStateEntry::Read(const nlohmann::json& element) {
    if (!element.is_object()) throw ReplyMemberError("states[]");
    KSAppStateEntry entry;
    auto text = [&](const char* key) -> std::optional<std::string> {
        if (!ReplyMembers::Has(element, key)) return std::nullopt;
        if (!element.at(key).is_string()) throw ReplyMemberError(key);
        return element.at(key).get<std::string>();
    };
    entry.key = text("key");
    entry.last_modified = text("last_modified");
    if (element.contains("value")) entry.value = element.at("value");
    return entry;
}

}  // namespace Kestrune

namespace Kestrune::Internal::Modules::Storage {

using Events::Args;
using Raise = Events::Storage;

FetchStateRequest::FetchStateRequest(std::shared_ptr<KSUser> user, std::string version,
                                     std::optional<std::vector<std::string>> wanted, std::string tag)
    : StateRequestBase(REQ_TYPE::HTTP_GET, "storage/{0}/{1}/{2}", std::move(user), std::move(version),
                       std::move(tag)),
      keys(std::move(wanted)) {
    if (keys)
        AddField("keys",
                 nlohmann::json(*keys).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool FetchStateRequest::ProcessResponse(const std::string& text) {
    return Respond<FetchStateResponse, FetchStateRequest>(text);
}

UpdateStateRequest::UpdateStateRequest(std::shared_ptr<KSUser> user,
                                       OrderedMap<std::string, std::string> entries, std::string version,
                                       std::string tag)
    : StateRequestBase(REQ_TYPE::HTTP_POST, "storage/{0}/{1}/{2}", std::move(user), std::move(version),
                       std::move(tag)),
      states(std::move(entries)) {
    const std::string text = StatesText(states);
    AddField("version", this->version);
    AddField("checksum_method", "sha1");
    AddField("states", text);
    AddField("checksum", Checksum(text));
}

std::string UpdateStateRequest::StatesText(const OrderedMap<std::string, std::string>& states) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [key, value] : states) list.push_back({{"key", key}, {"value", value}});
    // Bytes that are not UTF-8 become U+FFFD rather than failing; the checksum covers what is sent.
    return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string UpdateStateRequest::Checksum(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

bool UpdateStateRequest::ProcessResponse(const std::string& text) {
    return Respond<UpdateStateResponse, UpdateStateRequest>(text);
}

ListStateKeysRequest::ListStateKeysRequest(std::shared_ptr<KSUser> user, std::string version, std::string tag)
    : StateRequestBase(REQ_TYPE::HTTP_GET, "storage/{0}/{1}/{2}/keys", std::move(user), std::move(version),
                       std::move(tag)) {}

bool ListStateKeysRequest::ProcessResponse(const std::string& text) {
    return Respond<ListStateKeysResponse, ListStateKeysRequest>(text);
}

StateResponse::StateResponse(std::shared_ptr<StateRequestBase> request, const char* entriesKey,
                             const char* success, const char* failure)
    : BaseResponse(request),
      m_request(request),
      m_entriesKey(entriesKey),
      m_success(success),
      m_failure(failure) {}

void StateResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, m_failure, [&] {
        if (!raw_data.contains("version")) throw ReplyMemberError("version");
        const auto& version = raw_data.at("version");
        if (!version.is_string() && !version.is_null()) throw ReplyMemberError("version");
        auto state = std::make_shared<KSAppState>();
        state->owner = m_request->user;
        state->version = version.is_string() ? version.get<std::string>() : std::string();
        for (const auto& element : ReplyMembers::Array(raw_data, m_entriesKey))
            state->entries.push_back(KSAppStateEntry::Read(element));
        Raise::RaiseEvent(m_success, Args(m_request->user, m_request->version, state, tag()));
    });
}

FetchStateResponse::FetchStateResponse(std::shared_ptr<FetchStateRequest> request)
    : StateResponse(std::move(request), "states", "OnStateRetrieved", "OnStateRetrievalFailed") {}

UpdateStateResponse::UpdateStateResponse(std::shared_ptr<UpdateStateRequest> request)
    : StateResponse(std::move(request), "updated_states", "OnStateUpdated", "OnStateUpdateFailed") {}

ListStateKeysResponse::ListStateKeysResponse(std::shared_ptr<ListStateKeysRequest> request)
    : BaseResponse(request), m_request(request) {}

void ListStateKeysResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnStateKeyRetrievalFailed", [&] {
        std::string version = ReplyMembers::OptText(raw_data, "version").value_or(m_request->version);
        std::optional<std::vector<std::string>> keys;
        if (ReplyMembers::Has(raw_data, "keys")) {
            keys.emplace();
            for (const auto& key : ReplyMembers::Array(raw_data, "keys")) {
                if (!key.is_string()) throw ReplyMemberError("keys[]");
                keys->push_back(key.get<std::string>());
            }
        }
        Raise::RaiseEvent("OnStateKeysRetrieved", Args(m_request->user, version, keys, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::Storage
