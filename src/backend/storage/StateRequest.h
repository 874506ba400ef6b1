#pragma once
#include <optional>
#include <vector>

#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Storage {

/// A request about one version of a user's app state: "storage/{0}/{1}/{2}...", {2} the version label.
class StateRequestBase : public KSUserRequest {
public:
    StateRequestBase(REQ_TYPE type, std::string path, std::shared_ptr<KSUser> user, std::string version,
                     std::string tag)
        : KSUserRequest(type, std::move(path), std::move(user), std::move(tag)),
          version(std::move(version)) {}
    std::string version;
    std::string GetURL() override { return FillPath(req_url, {user->mode, user->id, version}); }
};

/// GET "storage/{0}/{1}/{2}", with "keys" (a JSON array) only when keys are given.
class FetchStateRequest : public StateRequestBase {
public:
    FetchStateRequest(std::shared_ptr<KSUser> user, std::string version,
                      std::optional<std::vector<std::string>> keys, std::string tag);
    std::optional<std::vector<std::string>> keys;
    bool ProcessResponse(const std::string& text) override;
};

/// POST "storage/{0}/{1}/{2}" with version, checksum_method "sha1", states and the states' checksum.
class UpdateStateRequest : public StateRequestBase {
public:
    UpdateStateRequest(std::shared_ptr<KSUser> user, OrderedMap<std::string, std::string> states,
                       std::string version, std::string tag);
    OrderedMap<std::string, std::string> states;
    bool ProcessResponse(const std::string& text) override;

    /// The entries as compact JSON: [{"key":K,"value":V},...] in the map's order.
    static std::string StatesText(const OrderedMap<std::string, std::string>& states);
    /// SHA-1 of the text's bytes as 40 lower-case hexadecimal digits.
    static std::string Checksum(const std::string& text);
};

/// GET "storage/{0}/{1}/{2}/keys".
class ListStateKeysRequest : public StateRequestBase {
public:
    ListStateKeysRequest(std::shared_ptr<KSUser> user, std::string version, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// The reply of a fetch or an update: "version" and the entries under `entriesKey`.
class StateResponse : public BaseResponse {
public:
    StateResponse(std::shared_ptr<StateRequestBase> request, const char* entriesKey, const char* success,
                  const char* failure);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<StateRequestBase> m_request;
    const char* m_entriesKey;
    const char* m_success;
    const char* m_failure;
};

class FetchStateResponse : public StateResponse {
public:
    explicit FetchStateResponse(std::shared_ptr<FetchStateRequest> request);
};

class UpdateStateResponse : public StateResponse {
public:
    explicit UpdateStateResponse(std::shared_ptr<UpdateStateRequest> request);
};

class ListStateKeysResponse : public BaseResponse {
public:
    explicit ListStateKeysResponse(std::shared_ptr<ListStateKeysRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<ListStateKeysRequest> m_request;
};

}  // namespace Kestrune::Internal::Modules::Storage
