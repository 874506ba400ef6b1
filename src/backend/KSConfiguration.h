#pragma once
#include <string>

namespace Kestrune {

/// The backend's deployment settings, read from a shipped content file: nothing secret is built in.
struct KSConfiguration {
    static constexpr const char* RESOURCE = "Backend/KSConfiguration";

    std::string sandboxHost;           ///< scheme and host of the sandbox API, e.g. "https://sandbox.host"
    std::string productionHost;        ///< scheme and host of the production API
    std::string appId;                 ///< the game's application id on the backend
    std::string secretKey;             ///< deployment configuration; never logged
    double httpTimeoutSeconds = 30.0;  ///< a reply that takes longer ends as a transport error

    /// The shipped settings; the defaults above (with one logged error) when the file is missing or
    /// unreadable.
    static KSConfiguration Load();
    /// Settings from JSON text; the defaults for members that are absent or of another kind.
    static KSConfiguration Parse(const std::string& text);
};

}  // namespace Kestrune
