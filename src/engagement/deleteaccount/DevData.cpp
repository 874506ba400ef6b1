/*
 * Collects the player's ids and writes them as JSON for the deletion request.
 * AddUserManagementData files an id under the name of its account system, and ToJson emits those
 * ids as a nested object ahead of the platform fields.
 */
#include "engagement/deleteaccount/DevData.h"

namespace KV::DeleteAccount {

std::string DevData::ToString(UserManagement kind) {
    switch (kind) {
        case UserManagement::Kestrune:
            return "Kestrune";
        case UserManagement::GameSpark:
            return "GameSpark";
        case UserManagement::Beamable:
            return "Beamable";
        case UserManagement::Playfab:
            return "Playfab";
        case UserManagement::Fathom:
            return "Fathom";
        case UserManagement::Inhouse:
            return "Inhouse";
        case UserManagement::Custom:
            return "Custom";
        default:
            return "None";
    }
}

void DevData::AddUserManagementData(UserManagement kind, const std::string& id) {
    if (kind == UserManagement::None || id.empty()) return;
    // One id is kept per system: adding a second for the same kind replaces the first.
    UserManagementData[ToString(kind)] = id;
}

nlohmann::ordered_json DevData::ToJson() const {
    nlohmann::ordered_json j;
    // Assigned before the loop so that having no ids gives {} instead of a missing key.
    j["UserManagementData"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : UserManagementData) j["UserManagementData"][k] = v;
    j["Facebook"] = Facebook;
    j["FacebookToken"] = FacebookToken;
    j["Apple"] = Apple;
    j["AppleToken"] = AppleToken;
    j["GameCenter"] = GameCenter;
    j["GameCenterToken"] = GameCenterToken;
    j["GPGS"] = GPGS;
    j["GPGSToken"] = GPGSToken;
    return j;
}

}  // namespace KV::DeleteAccount
