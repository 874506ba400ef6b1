#pragma once
#include <string>

namespace KVPlugins {

/// The platform game services' ids from the project configuration.
struct GPGSInfo {
    std::string ApplicationId;
    std::string IOSClientId;
    std::string WebClientId;
};

}  // namespace KVPlugins
