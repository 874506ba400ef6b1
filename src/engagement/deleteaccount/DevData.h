#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace KV::DeleteAccount {

/// The player's identities sent to the account-deactivation page. Token fields are always empty.
class DevData {
public:
    enum class UserManagement {
        None = 0,
        Kestrune = 1,
        GameSpark = 2,
        Beamable = 3,
        Playfab = 4,
        Fathom = 5,
        Inhouse = 6,
        Custom = 7
    };
    static std::string ToString(UserManagement kind);

    std::map<std::string, std::string> UserManagementData;
    std::string Facebook;
    std::string FacebookToken;
    std::string Apple;
    std::string AppleToken;
    std::string GameCenter;
    std::string GameCenterToken;
    std::string GPGS;
    std::string GPGSToken;

    /// Sets the player's id in an account system; kind None or an empty id changes nothing.
    void AddUserManagementData(UserManagement kind, const std::string& id);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace KV::DeleteAccount
