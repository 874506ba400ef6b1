#include "plugins/services/PermissionData.h"

#include "plugins/foundation/Util.h"

namespace KVPlugins {

std::optional<PermissionData> PermissionData::FromSingleAnswer(const std::string& json) {
    if (json.empty()) return std::nullopt;
    auto dict = nlohmann::json::parse(json, nullptr, false);
    if (!dict.is_object()) return std::nullopt;
    PermissionData data;
    data.parsedDict = dict;
    data.permission = Utilities::Util::GetStringFromJson(dict, KEY_PERMISSION, "");
    data.isRationalAsked = Utilities::Util::GetBoolFromJson(dict, KEY_IS_RATIONAL_ASKED, false);
    data.canShowRationalDialog = Utilities::Util::GetBoolFromJson(dict, KEY_CAN_SHOW_RATIONAL_DIALOG, false);
    data.isExitClicked = Utilities::Util::GetBoolFromJson(dict, KEY_IS_EXIT_CLICKED, false);
    return data;
}

std::string PermissionData::ToString() const {
    return KVJsonHelper::Serialize(*this).value_or("");
}

}  // namespace KVPlugins
