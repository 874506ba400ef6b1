#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace services {

/// The desktop stand-in for the ad network's SDK (rewarded videos, interstitials, offer wall, banners,
/// user segments). It answers as the SDK does: shows and loads end in events that its event receiver
/// (`AdNetworkEvents`) raises on the main thread, one frame later. Tests stage fill, capping, show outcomes
/// and offer-wall credits, and read back what the game passed in.
class AdNetwork {
public:
    struct Error {
        int code = 0;
        std::string description;
    };
    /// The placement of a rewarded show: its name and the reward it grants.
    struct Placement {
        std::string name;
        std::string rewardName;
        int rewardAmount = 0;
    };
    /// How the next rewarded show ends.
    enum class ShowOutcome { Rewarded, ClosedEarly, Failed };
    enum class BannerPosition { TOP = 1, BOTTOM = 2 };

    // ---- the SDK's calls ----
    static void SetClientSideCallbacks(bool on);
    static void SetUserId(const std::string& id);
    static void ShouldTrackNetworkState(bool on);
    static void SetSegment(const std::string& name, int age);
    static void SetConsent(bool consent);
    static void Init(const std::string& appKey);
    static void ValidateIntegration();
    static std::string GetAdvertiserId();
    static void OnApplicationPause(bool paused);

    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoPlacementCapped(const std::string& placement);
    static void ShowRewardedVideo(const std::string& placement);
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static bool IsInterstitialPlacementCapped(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);

    static void LoadBanner(BannerPosition position, const std::string& placement);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();

    static bool IsOfferwallAvailable();
    static void ShowOfferwall();
    static void GetOfferwallCredits();

    // ---- staging ----
    /// Changes the rewarded-video fill; a change is announced by an availability event.
    static void SetRewardedVideoAvailable(bool available);
    static void SetPlacementCapped(const std::string& placement, bool capped);
    /// Whether interstitial loads fill (default true).
    static void SetInterstitialFill(bool fill);
    static void SetNextShowOutcome(ShowOutcome outcome);
    static void SetPlacementReward(const std::string& placement, const std::string& name, int amount);
    static void SetOfferwallAvailable(bool available);
    /// Credits the next credit check reports; a failed check instead when `fail` is set.
    static void SetOfferwallCredits(double credits, double totalCredits, bool fail = false);

    // ---- what the game passed in ----
    struct State {
        bool initialized = false;
        std::string appKey;
        std::string userId;
        std::string segmentName;
        int segmentAge = 0;
        bool consentGiven = false;
        bool consentSet = false;
        bool clientSideCallbacks = false;
        bool trackNetworkState = true;
        bool paused = false;
        bool bannerShown = false;
    };
    static State GetState();
    /// The SDK calls made, by name ("showInterstitial:main_menu", "loadInterstitial", ...).
    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);
    static void Reset();

    /// Raises the events queued so far (the event receiver does this every frame).
    static void DeliverEvents();
};

/// The SDK's event receiver: a scene component that raises the SDK's events on the main thread.
class AdNetworkEvents : public engine::Behaviour {
public:
    void Update() override { AdNetwork::DeliverEvents(); }

    static inline engine::Event<> onRewardedVideoAdOpenedEvent;
    static inline engine::Event<AdNetwork::Error> onRewardedVideoAdShowFailedEvent;
    static inline engine::Event<AdNetwork::Placement> onRewardedVideoAdRewardedEvent;
    static inline engine::Event<> onRewardedVideoAdClosedEvent;
    static inline engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;
    static inline engine::Event<> onRewardedVideoAdStartedEvent;
    static inline engine::Event<> onRewardedVideoAdEndedEvent;
    static inline engine::Event<> onInterstitialAdOpenedEvent;
    static inline engine::Event<> onInterstitialAdShowSucceededEvent;
    static inline engine::Event<AdNetwork::Error> onInterstitialAdShowFailedEvent;
    static inline engine::Event<> onInterstitialAdClosedEvent;
    static inline engine::Event<> onInterstitialAdReadyEvent;
    static inline engine::Event<> onOfferwallOpenedEvent;
    static inline engine::Event<> onOfferwallClosedEvent;
    static inline engine::Event<AdNetwork::Error> onOfferwallShowFailedEvent;
    static inline engine::Event<std::map<std::string, double>> onOfferwallAdCreditedEvent;
    static inline engine::Event<AdNetwork::Error> onGetOfferwallCreditsFailedEvent;
    static inline engine::Event<bool> onOfferwallAvailableEvent;
    static inline engine::Event<std::string> onSegmentReceivedEvent;
};

}  // namespace services
