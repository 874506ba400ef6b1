#pragma once
#include <string>
#include <vector>

#include "engagement/AdMediationManager.h"
#include "engagement/KVAdSDK.h"

namespace testsupport {

/// An SDK adapter that records what ad mediation asks of it. Availability is set per ad type; a show
/// either waits for the test to report its end or, with `fill` false, reports a failure at once, as an
/// SDK with nothing to show does.
class RecordingAdSdk : public KVPlugins::AdMediation::KVAdSDK {
public:
    struct Call {
        std::string method;
        std::string placement;
    };

    /// A new adapter on its own scene object, registered with ad mediation under `sdk`.
    static RecordingAdSdk* Create(KVPlugins::AdMediation::AdSdk sdk);
    /// A new adapter as the only network ad mediation serves videos and interstitials from, for a player
    /// whose stored country is India, as the shipped advert rules expect.
    static RecordingAdSdk* CreateAsTheOnlyNetworkInIndia();

    bool videoAvailable = true;
    bool interstitialAvailable = true;
    bool fill = true;
    std::vector<Call> calls;

    int CountCalls(const std::string& method) const;

    void PreloadVideoAd(const std::string& placement) override;
    void ShowVideoAd(const std::string& placement,
                     const KVPlugins::AdMediation::AdRequestInfo& info) override;
    void PreloadInterstitialAds(const std::string& placement) override;
    void ShowInterstitialAds(const std::string& placement,
                             const KVPlugins::AdMediation::AdRequestInfo& info) override;
    bool IsRewardVideoAvailable(const std::string& placement) override;
    bool IsInterstitialAvailable(const std::string& placement) override;
};

}  // namespace testsupport
