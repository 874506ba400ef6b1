#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engagement/deleteaccount/DevData.h"

namespace KV::DeleteAccount {

/// The request the account-deactivation page receives, enciphered, in its address.
class DataToSend {
public:
    enum class Environment { Dev = 0, Staging = 1, Prod = 2 };
    static std::string ToString(Environment env);

    std::shared_ptr<DevData> devData = std::make_shared<DevData>();
    std::optional<std::string> gameName;
    std::optional<std::string> buildVersion;
    std::optional<std::string> gameId;
    std::optional<std::string> deviceId;
    std::string env;

    /// Filled from the project configuration and the device information.
    explicit DataToSend(Environment environment);

    bool IsValid() const;
    /// The compact JSON enciphered with the plug-ins' cipher (Base64 text).
    std::string ToJson() const;
    /// The plain JSON (not sent).
    std::string PlainJson() const;
};

}  // namespace KV::DeleteAccount
