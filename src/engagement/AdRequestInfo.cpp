/*
 * Formats an advert request as one line of log text, with enums by name and flags as True or
 * False.
 */
#include "engagement/AdRequestInfo.h"

namespace KVPlugins::AdMediation {

namespace {
const char* Bool(bool b) {
    return b ? "True" : "False";
}
const char* Name(RequestType t) {
    switch (t) {
        case RequestType::AD_PRELOAD:
            return "AD_PRELOAD";
        case RequestType::AD_SHOW:
            return "AD_SHOW";
        default:
            return "NONE";
    }
}
}  // namespace

std::string AdRequestInfo::ToString() const {
    // The AdMediation:: qualifier is needed: inside the class, the member ToString() hides the
    // free overloads and an unqualified call would not compile.
    return "Placementkey: " + placementKey + ", requestedSDK: " + AdMediation::ToString(requestedSdk) +
           ", adType: " + AdMediation::ToString(adTypeEnum) + ", AdRequestType: " + Name(adRequestType) +
           ", IsRequestSuccessfull: " + Bool(isRequestSuccessfull) + ", Currency: " + currency +
           ", Quantity: " + std::to_string(quantity) + ", IsVGP: " + Bool(isVGPRequested);
}

}  // namespace KVPlugins::AdMediation
