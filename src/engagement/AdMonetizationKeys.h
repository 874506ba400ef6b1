#pragma once
#include <string>

namespace KVPlugins::AdMediation {

/// Interstitial pacing: sessions and seconds that must have passed before an interstitial may show.
struct AdMonetizationKeys {
    int interstitialDelayOnConsecutiveLaunch = 0;
    int interstitialDelayInSec = 0;
    int interstitialDelayOnRewardedAdsInSec = 0;
    int interstitialDelayAfterLaunchInSec = 0;

    std::string ToString() const;
};

}  // namespace KVPlugins::AdMediation
