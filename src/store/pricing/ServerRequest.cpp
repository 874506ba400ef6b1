/*
 * Builds the request's JSON text; the ordered JSON type keeps the keys in the order they are added
 * here.
 */
#include "store/pricing/ServerRequest.h"

#include <nlohmann/json.hpp>

namespace KVPlugins::Pricing {

std::string ServerRequest::ToJsonString() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (gameId) body["gameId"] = *gameId;
    body["serverItemVersion"] = localPricingDataVersion;
    if (deviceId) body["deviceId"] = *deviceId;
    return body.dump();
}

}  // namespace KVPlugins::Pricing
