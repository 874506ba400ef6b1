#pragma once
#include <map>
#include <optional>
#include <string>

namespace KVPlugins::ReedemRewardAPI {

/// Errors of a redemption; each member has a description that becomes the record's error text.
enum class Error { None = 0, E000 = 1, E001 = 2, E002 = 3, E003 = 4 };
std::string Description(Error error);
/// The member named by the text ("E000" .. "E003"); nothing for any other text.
std::optional<Error> ParseError(const std::string& name);

/// One redemption attempt's record, bound to one code. Everything but the error text lives in the
/// plug-ins' store under keys made from the code exactly as typed.
class ReedemRewardData {
public:
    explicit ReedemRewardData(std::string code);

    const std::string& Id() const { return id; }
    Error ErrorCode() const { return errorCode; }
    const std::optional<std::string>& DeveloperData() const { return developerData; }
    const std::string& ErrorDesc() const { return errorDesc; }
    bool IsError() const { return isError; }
    bool IsCollected() const { return isCollected; }
    /// Read from the store.
    bool DidSendAckToServer() const;

    void SetId(const std::string& value);
    /// Stores the code and marks the record as an error; a code above 0 without an error text takes the
    /// code's description.
    void SetErrorCode(Error value);
    void SetDeveloperData(const std::optional<std::string>& value);
    void SetErrorDesc(const std::string& value) { errorDesc = value; }
    void SetIsError(bool value);
    void SetDidSendAckToServer(bool value);

    /// Already settled locally: already claimed, or collected.
    bool IsValidRewardExistInLocalStorage();
    bool IsRewardExistInStorage() const;

    std::map<std::string, std::string> ToDictonary() const;
    std::string ToString() const;

private:
    std::string Key(const char* suffix) const { return "kv_" + id + suffix; }

    std::optional<std::string> developerData;
    std::string errorDesc;
    Error errorCode = Error::None;
    bool isError = false;
    bool isCollected = false;
    bool didSendAckToServer = false;
    std::string id;
};

}  // namespace KVPlugins::ReedemRewardAPI
