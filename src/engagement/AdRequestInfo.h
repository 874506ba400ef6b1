/*
 * Carries the state of one advert request between its caller, the mediation code and the SDK
 * adapters. KVAdRequest reads the advert and request types to choose the adapter call and writes
 * the SDK it is trying into requestedSdk; show calls and result callbacks receive the record by
 * const reference.
 */
#pragma once
#include <string>

#include "engagement/AdSdk.h"
#include "engagement/AdType.h"

namespace KVPlugins::AdMediation {

enum class RequestType { NONE = 0, AD_PRELOAD = 1, AD_SHOW = 2 };

/// One advert request as the caller sees it: what was asked and how it ended.
class AdRequestInfo {
public:
    std::string placementKey;
    AdSdk requestedSdk = AdSdk::NONE;
    AdType adTypeEnum = AdType::NONE;
    RequestType adRequestType = RequestType::NONE;
    // Separate from isRequestFailed: both start false, so a new request counts as neither
    // successful nor failed.
    bool isRequestSuccessfull = false;
    std::string currency;
    int quantity = 0;
    bool isVGPRequested = false;
    // KVAdSupportManager::OnAdResult goes on to the reward step only when this and
    // isRequestSuccessfull are both set.
    bool shouldReleaseReward = false;
    bool isRequestFailed = false;

    AdRequestInfo() = default;
    // Leaves requestedSdk at NONE, because the SDK is picked later from the placement's order.
    AdRequestInfo(AdType type, std::string placement, RequestType requestType)
        : placementKey(std::move(placement)), adTypeEnum(type), adRequestType(requestType) {}

    const std::string& PlacementKey() const { return placementKey; }
    AdType AdTypeEnum() const { return adTypeEnum; }
    RequestType AdRequestType() const { return adRequestType; }
    AdSdk RequestedSDK() const { return requestedSdk; }
    bool IsRequestSuccessfull() const { return isRequestSuccessfull; }
    bool ShouldReleaseReward() const { return shouldReleaseReward; }
    bool IsVGPRequested() const { return isVGPRequested; }
    bool IsRequestFailed() const { return isRequestFailed; }

    std::string ToString() const;
};

}  // namespace KVPlugins::AdMediation
