#include "backend/users/KSUserRequest.h"

#include <nlohmann/json.hpp>

namespace Kestrune {

void KSUserRequest::AddUsersField(const std::string& name,
                                  const std::vector<std::shared_ptr<KSUser>>& users) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& u : users) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["mode"] = u->mode;
        entry["id"] = u->id;
        list.push_back(entry);
    }
    AddField(name, list.dump());
}

}  // namespace Kestrune
