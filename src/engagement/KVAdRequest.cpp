/*
 * Walks a placement's SDK order until an adapter accepts the work, then hands it a preload or a
 * show. The position is kept in the request, so calling ProcessAdRequest again on the same object
 * carries on with the next SDK instead of starting over. SDKs without an adapter or disabled for
 * the player's age are skipped, and running out of entries reports the final failure to
 * AdMediationManager.
 */
#include "engagement/KVAdRequest.h"

#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engagement/AdMonetizationManager.h"
#include "engagement/KVAdSDK.h"

namespace KVPlugins::AdMediation {

KVAdRequest::KVAdRequest(std::shared_ptr<AdRequestInfo> info, std::shared_ptr<KVAdPlacement> placement,
                         Callback cb)
    : adReqInfo(std::move(info)), placementInfo(std::move(placement)), callback(std::move(cb)) {
    // Only an empty order is filled in, and only when a configuration exists. Every type other
    // than AD_INTERSTITIAL takes the rewarded-video order.
    auto config = AdMediationConfig::GetInstance();
    if (config && placementInfo && placementInfo->sdkOrder.empty())
        placementInfo->sdkOrder = adReqInfo->adTypeEnum == AdType::AD_INTERSTITIAL
                                      ? config->defaultSdkOrderForInterstitialAds
                                      : config->defaultSdkOrderForVideoRewardAds;
}

void KVAdRequest::ProcessAdRequest() {
    auto& order = placementInfo->sdkOrder;
    while (true) {
        // The index starts at -1, so the first pass tries entry 0. With two entries that are both
        // skipped, it goes 0, 1, 2 and then fails, as 2 is past the end.
        ++currentAdSdkOrderIndex;
        if (currentAdSdkOrderIndex >= static_cast<int>(order.size())) {
            AdMediationManager::Log("KVAdRequest.ShowVideoAd()->>Index Greater Than SDK Order");
            AdMediationManager::OnAdRequestFailedFinal();
            return;
        }
        // ParseAdSdk matches names exactly, so the configured text is put in upper case first.
        const AdSdk sdk = ParseAdSdk(TextHelpers::ToUpper(order[currentAdSdkOrderIndex]));
        // Recorded before the checks, so that the failure log below names the SDK that was
        // skipped.
        adReqInfo->requestedSdk = sdk;
        KVAdSDK* adapter = AdMediationManager::GetSdkInstance(sdk);
        if (!adapter) {
            AdMediationManager::Log("KVAdRequest.ProcessAdRequest()->>sdkInstance is null: Requested SDK = " +
                                    ToString(sdk));
        } else if (!AdMediationManager::IsSDkEnabled(sdk, AdMediationManager::GetCurrentAgeFromPref())) {
            AdMediationManager::Log("KVAdRequest.ProcessAdRequest()->>sdk is disabled: Requested SDK = " +
                                    ToString(sdk));
            adapter = nullptr;
        }
        if (!adapter) {
            AdMediationManager::Log("KVAdRequest.OnAdRequestFailed()->>Failed to show Video Reward Ad, " +
                                    adReqInfo->ToString());
            continue;
        }
        // The SDK's own key is used if the placement has one, otherwise the placement's name.
        const std::string key = placementInfo->GetPlacementKeyForSDK(ToString(sdk), placementInfo->name);
        const bool video = adReqInfo->adTypeEnum == AdType::AD_REWARD_VIDEO;
        if (adReqInfo->adRequestType == RequestType::AD_SHOW) {
            if (video) {
                // The time is stamped when the show is handed to the adapter, before its outcome
                // is known.
                AdMonetizationManager::SetLastRewardedAdShownTime();
                adapter->ShowVideoAd(key, *adReqInfo);
            } else {
                AdMonetizationManager::SetLastInterstitialAdShownTime();
                adapter->ShowInterstitialAds(key, *adReqInfo);
            }
            return;
        }
        if (video) {
            adapter->PreloadVideoAd(key);
            return;
        }
        adapter->PreloadInterstitialAds(key);
        // An interstitial preload on UPSIGHT does not end the walk: the next SDK in the order is
        // asked as well. Any other SDK ends it here.
        if (sdk != AdSdk::UPSIGHT) return;
    }
}

}  // namespace KVPlugins::AdMediation
