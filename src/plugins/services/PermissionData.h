#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

/// One permission result from the phone's permission manager.
class PermissionData {
public:
    static constexpr const char* KEY_PERMISSION = "permission";
    static constexpr const char* KEY_GRANT_RESULT = "grantResult";
    static constexpr const char* KEY_IS_RATIONAL_ASKED = "isRationalAsked";
    static constexpr const char* KEY_CAN_SHOW_RATIONAL_DIALOG = "canShowRationalDialog";
    static constexpr const char* KEY_IS_EXIT_CLICKED = "isExitClicked";

    std::string permission;
    bool isRationalAsked = false;
    bool isExitClicked = false;
    std::optional<nlohmann::json> parsedDict;
    std::string displayableName;
    std::string name;
    bool hasAskedAlready = false;
    bool isRequired = false;
    bool canShowRationalDialog = false;

    /// From one object of the single-permission flow; flags are the texts "True"/"False" in any case.
    static std::optional<PermissionData> FromSingleAnswer(const std::string& json);
    bool CanShowRationalDialog() const { return canShowRationalDialog; }
    std::string ToString() const;
};

KV_JSON_RECORD(PermissionData, permission, isRationalAsked, isExitClicked, displayableName, name,
               hasAskedAlready, isRequired, canShowRationalDialog)

}  // namespace KVPlugins
