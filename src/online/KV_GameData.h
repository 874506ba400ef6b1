#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace KV_Async {

/// Small texts of a user's game kept on the backend as profile attributes "gameData_" + name. Its JSON
/// form travels in match reports: "type", "userName", "attribs", in that order.
class KV_GameData {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GameData";

    std::string type = TypeName;
    std::string userName;
    OrderedMap<std::string, std::string> attribs;

    /// An empty value removes the attribute: one with an empty value does not exist.
    void SetAttribute(const std::string& name, const std::string& value);
    std::optional<std::string> GetAttribute(const std::string& name) const;
    void DeleteAttribute(const std::string& name);
    /// Sends the player's game data when this record has attributes.
    void UpdateAttributes();

    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
    /// None unless the text holds the type name and reads as the record.
    static std::shared_ptr<KV_GameData> Create(const std::string& json);
    static std::shared_ptr<KV_GameData> Create(const nlohmann::json& object);
};

}  // namespace KV_Async
