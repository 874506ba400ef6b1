#pragma once
#include <string>

namespace KVPlugins {

/// The game's own texts for the location permission and service popups.
struct LocationPopupParams {
    std::string permissionDisabledTitle;
    std::string permissionDisabledMsg;
    std::string serviceDisabledTitle;
    std::string serviceDisabledMsg;
    std::string appSettingsEducationalMsg;
    std::string appSettingText;
    std::string settingsText;
    std::string cancelText;
    std::string okText;
};

}  // namespace KVPlugins
