#pragma once
#include <map>
#include <string>

#include "engagement/KVAdSDK.h"
#include "engine/Engine.h"
#include "services/AdNetwork.h"

/// The ad network's adapter for ad mediation: starts the network's SDK with the configured app key, the
/// saved user id and the player's age segment, answers availability per placement (capped placements
/// are unavailable), starts shows and turns the SDK's events into ad mediation's reports. Kept across
/// scene changes; the first one made registers.
class KVIronSourceManager : public KVPlugins::AdMediation::KVAdSDK {
public:
    using Sdk = services::AdNetwork;

    static constexpr const char* CLASS_NAME = "KVIronSourceManager.";
    static constexpr const char* OBJECT_NAME = "IronSourceEvents";
    static constexpr const char* APP_KEY = "ironsourceAndroidKey";
    static constexpr const char* GUID_KEY = "KV_IRONSOURCE_GUID";

    static inline KVIronSourceManager* instance = nullptr;
    static inline engine::Event<double, double> onOfferwallCreditEvent;

    /// Makes the adapter's scene object with the SDK's event receiver, once.
    static void Initialize();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void PreloadVideoAd(const std::string& placement) override;
    void ShowVideoAd(const std::string& placement,
                     const KVPlugins::AdMediation::AdRequestInfo& info) override;
    void PreloadInterstitialAds(const std::string& placement) override;
    void ShowInterstitialAds(const std::string& placement,
                             const KVPlugins::AdMediation::AdRequestInfo& info) override;
    bool IsRewardVideoAvailable(const std::string& placement) override;
    bool IsInterstitialAvailable(const std::string& placement) override;

    static void LoadBannerAd(const std::string& placement, Sdk::BannerPosition position);
    static void DisplayBannerAd();
    static void HideBannerAd();
    static void DestroyBannerAd();
    static bool IsOfferwallEnabled();
    static void ShowOfferWall();
    static void SetAdvertiserTrackingEnabled() {}

    /// The saved user id, made and saved first when there is none.
    static std::string GetGUID();
    /// The segment's name and age for a stored age and the configured safe age.
    static std::pair<std::string, int> SegmentFor(float storedAge, int safeAgeForChildren);

    static void ResetForTests();

private:
    void SetSegments();

    void OnRewardedVideoAdOpenedEvent();
    void OnRewardedVideoShownFailEvent(Sdk::Error error);
    void OnRewardedVideoAdRewardedEvent(Sdk::Placement placement);
    void OnRewardedVideoAdClosedEvent();
    void OnRewardedVideoAvailabilityChangedEvent(bool available);
    void OnRewardedVideoAdStartedEvent();
    void OnRewardedVideoAdEndedEvent();
    void OnInterstitialAdOpenedEvent();
    void OnInterstitialAdShowSucceededEvent();
    void OnInterstitalShownFailEvent(Sdk::Error error);
    void OnInterstitialAdClosedEvent();
    void OnInterstitialAdReadyEvent();
    void OnOfferwallOpenedEvent();
    void OnOfferwallClosedEvent();
    void OnOfferwallShowFailedEvent(Sdk::Error error);
    void OnOfferwallAdCreditedEvent(std::map<std::string, double> data);
    void OnGetOfferwallCreditsFailedEvent(Sdk::Error error);
    void OnOfferwallAvailableEvent(bool available);
    void SegmentReceivedEvent(std::string name);
};
