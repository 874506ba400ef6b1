#pragma once
#include <cstddef>
#include <string>

namespace Kestrune {

/// The backend's deployment settings, read from a shipped content file: nothing secret is built in.
struct KSConfiguration {
    static constexpr const char* RESOURCE = "Backend/KSConfiguration";
    /// Environment variables that, when set, replace the file's app id and secret key.
    static constexpr const char* APP_ID_SETTING = "HOVREN_BACKEND_APP_ID";
    static constexpr const char* SECRET_KEY_SETTING = "HOVREN_BACKEND_SECRET_KEY";

    std::string sandboxHost;           ///< scheme and host of the sandbox API, e.g. "https://sandbox.host"
    std::string productionHost;        ///< scheme and host of the production API
    std::string appId;                 ///< the game's application id on the backend
    std::string secretKey;             ///< deployment configuration; never logged
    double httpTimeoutSeconds = 30.0;  ///< a reply that takes longer ends as a transport error
    std::size_t maxReplyBytes = 4u << 20;  ///< a longer reply ends as a transport error

    /// The shipped settings, the environment's app id and secret key over the file's; the defaults above
    /// (with one logged error) when the file is missing or unreadable.
    static KSConfiguration Load();
    /// Settings from JSON text; the defaults for members that are absent or of another kind.
    static KSConfiguration Parse(const std::string& text);
};

}  // namespace Kestrune
