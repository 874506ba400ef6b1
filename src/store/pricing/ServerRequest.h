#pragma once
#include <optional>
#include <string>

namespace KVPlugins::Pricing {

/// The body of a request to the pricing service.
class ServerRequest {
public:
    std::optional<std::string> gameId;
    double localPricingDataVersion = -1;
    std::optional<std::string> deviceId;

    /// "gameId", "serverItemVersion" (always a JSON number with a fraction), "deviceId"; a missing text left
    /// out.
    std::string ToJsonString() const;
};

}  // namespace KVPlugins::Pricing
