/*
 * Connects ad mediation to the ad network's SDK. Initialize makes one scene object holding this
 * adapter and the event receiver; Awake registers the adapter and Start configures the SDK before
 * starting it. Mediation then asks for availability and shows by placement, and the outcome of a
 * show comes back later through the event handlers, which report success or failure to
 * AdMediationManager. Interstitials are loaded explicitly, at the start and again after a close or
 * a failed show, while rewarded videos are only checked for availability. The static instance
 * marks the adapter that registered.
 */
#include "engagement/KVIronSourceManager.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engine/core/World.h"
#include "engine/math/SystemRandom.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/KVPlayerPref.h"

using KVPlugins::KVPlayerPref;
using KVPlugins::AdMediation::AdMediationConfig;
using KVPlugins::AdMediation::AdMediationManager;
using KVPlugins::AdMediation::AdRequestInfo;
using KVPlugins::AdMediation::AdSdk;
using KVPlugins::AdMediation::AdType;
using KVUtils::Diagnostics::Debug;
using Events = services::AdNetworkEvents;

ENGINE_COMPONENT(KVIronSourceManager) {}

namespace {
// Gives the log text for a flag, capitalised, where std::to_string would print 1 or 0.
const char* IronSourceBool(bool b) {
    return b ? "True" : "False";
}

// Builds a random id of 16 bytes, written as 32 lowercase hex digits in groups of 8, 4, 4, 4 and
// 12.
std::string NewGuid() {
    std::array<std::uint8_t, 16> b{};
    engine::SystemRandom().NextBytes(b);
    // Keeps the low four bits and forces the high four to 4: 0xA7 becomes 0x47, so the third group
    // starts with 4.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and forces the top two to binary 10: 0xFF becomes 0xBF, so the fourth
    // group starts with 8, 9, a or b.
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // variant 1
    // 32 digits, 4 hyphens and the closing zero make 37 characters.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

/// Offer-wall handlers log only with the debug switch on.
void DebugLog(const std::string& handler, const std::string& message) {
    // CLASS_NAME already ends with a dot, so a line reads
    // "KVIronSourceManager.OnOfferwallOpenedEvent->>Called".
    if (Debug::DebugLogEnabled())
        Debug::Log(std::string(KVIronSourceManager::CLASS_NAME) + handler + "->>" + message);
}
}  // namespace

// ---- creation and start ----

void KVIronSourceManager::Initialize() {
    // Does nothing while an adapter is registered, so repeated calls make no second scene object.
    if (instance) return;
    auto* go = engine::GameObject::Create(OBJECT_NAME);
    go->AddComponent<KVIronSourceManager>();
    go->AddComponent<services::AdNetworkEvents>();
}

void KVIronSourceManager::Awake() {
    DontDestroyOnLoad(gameObject());
    // A second component stops here: it neither replaces the registered adapter nor registers with
    // ad mediation again.
    if (instance) return;
    instance = this;
    AdMediationManager::RegisterAdSDK(AdSdk::IRONSOURCE, this);
}

void KVIronSourceManager::OnDestroy() {
    // Only the registered adapter clears the pointer, so destroying a duplicate leaves the working
    // one in place.
    if (instance == this) instance = nullptr;
}

// Callbacks, user id, network tracking and segment are all set before Init, so they are in place
// when the SDK starts. Keep new settings of this kind above Init.
void KVIronSourceManager::Start() {
    const std::string appKey = AdMediationConfig::GetConfigKeyForSDK(APP_KEY, "");
    Debug::Log("KVIronsource->Ironsource SDK Intitialization Start");
    Sdk::SetClientSideCallbacks(true);
    Sdk::SetUserId(GetGUID());
    Sdk::ShouldTrackNetworkState(false);
    SetSegments();
    Sdk::Init(appKey);
    // The integration check runs only with the debug switch on.
    if (Debug::DebugLogEnabled()) Sdk::ValidateIntegration();
    Debug::Log("KVIronSourceManager.()->>Ironsource SDK AdvertiserId : " + Sdk::GetAdvertiserId());
    // Loads the first interstitial ahead of time; the close and show-failed handlers load the
    // following ones.
    Sdk::LoadInterstitial();
    Debug::Log("KVIronSourceManager. Ironsource SDK Intitialization End");
}

// Saves a new id at once, so later calls and later runs of the app return the same one. An empty
// saved value is treated like a missing one and replaced.
std::string KVIronSourceManager::GetGUID() {
    std::string guid = KVPlayerPref::GetString(GUID_KEY, std::string()).value_or("");
    if (guid.empty()) {
        Debug::Log("KVIsonsource->GetGUID->>Did not found guid in Pref, Generating New");
        guid = NewGuid();
        KVPlayerPref::SetString(GUID_KEY, guid);
    }
    Debug::LogFormat("KVIsonsource->GetGUID->>GUID:{0}", {guid});
    return guid;
}

std::pair<std::string, int> KVIronSourceManager::SegmentFor(float storedAge, int safeAgeForChildren) {
    // The fraction is dropped, not rounded: with a safe age of 13, a stored 12.9 becomes 12 and
    // falls below, while 13.0 gives 13 and falls in the upper segment, since the comparison is
    // strict.
    const int age = static_cast<int>(std::trunc(storedAge));
    return {age < safeAgeForChildren ? "Age below 13" : "Age above 13", age};
}

void KVIronSourceManager::SetSegments() {
    auto config = AdMediationConfig::GetInstance();
    // Without a mediation config the limit falls back to 13.
    const int safeAge = config ? config->safeAgeForChildren : 13;
    const auto [name, age] = SegmentFor(AdMediationManager::GetCurrentAgeFromPref(), safeAge);
    Sdk::SetSegment(name, age);
    Debug::Log("KVIronSourceManager.SetSegments()-> segmentName" + name);
    Debug::Log("KVIronSourceManager.SetSegments()-> sage" + std::to_string(age));
}

void KVIronSourceManager::OnApplicationPause(bool paused) {
    Sdk::OnApplicationPause(paused);
    // Coming back to the foreground is when the offer wall's credits are asked for. The answer
    // arrives through OnOfferwallAdCreditedEvent or OnGetOfferwallCreditsFailedEvent.
    if (!paused) Sdk::GetOfferwallCredits();
}

// ---- the SDK's events ----

#define KV_IS_EVENTS(X)                                                                 \
    X(onRewardedVideoAdOpenedEvent, OnRewardedVideoAdOpenedEvent)                       \
    X(onRewardedVideoAdShowFailedEvent, OnRewardedVideoShownFailEvent)                  \
    X(onRewardedVideoAdRewardedEvent, OnRewardedVideoAdRewardedEvent)                   \
    X(onRewardedVideoAdClosedEvent, OnRewardedVideoAdClosedEvent)                       \
    X(onRewardedVideoAvailabilityChangedEvent, OnRewardedVideoAvailabilityChangedEvent) \
    X(onRewardedVideoAdStartedEvent, OnRewardedVideoAdStartedEvent)                     \
    X(onRewardedVideoAdEndedEvent, OnRewardedVideoAdEndedEvent)                         \
    X(onInterstitialAdOpenedEvent, OnInterstitialAdOpenedEvent)                         \
    X(onInterstitialAdShowSucceededEvent, OnInterstitialAdShowSucceededEvent)           \
    X(onInterstitialAdShowFailedEvent, OnInterstitalShownFailEvent)                     \
    X(onInterstitialAdClosedEvent, OnInterstitialAdClosedEvent)                         \
    X(onInterstitialAdReadyEvent, OnInterstitialAdReadyEvent)                           \
    X(onOfferwallOpenedEvent, OnOfferwallOpenedEvent)                                   \
    X(onOfferwallClosedEvent, OnOfferwallClosedEvent)                                   \
    X(onOfferwallShowFailedEvent, OnOfferwallShowFailedEvent)                           \
    X(onOfferwallAdCreditedEvent, OnOfferwallAdCreditedEvent)                           \
    X(onGetOfferwallCreditsFailedEvent, OnGetOfferwallCreditsFailedEvent)               \
    X(onOfferwallAvailableEvent, OnOfferwallAvailableEvent)                             \
    X(onSegmentReceivedEvent, SegmentReceivedEvent)

// KV_IS_EVENTS pairs each SDK event with its handler, and OnEnable and OnDisable both expand that
// list, so an event added there is subscribed and unsubscribed together. The two names in a pair
// can differ: onInterstitialAdShowFailedEvent goes to OnInterstitalShownFailEvent.
void KVIronSourceManager::OnEnable() {
#define KV_SUB(event, handler) Events::event.Subscribe(this, &KVIronSourceManager::handler);
    KV_IS_EVENTS(KV_SUB)
#undef KV_SUB
}

// Mirrors OnEnable, so a disabled adapter gets no events and enabling it again does not subscribe
// a handler twice.
void KVIronSourceManager::OnDisable() {
#define KV_UNSUB(event, handler) Events::event.Unsubscribe(this, &KVIronSourceManager::handler);
    KV_IS_EVENTS(KV_UNSUB)
#undef KV_UNSUB
}

void KVIronSourceManager::OnRewardedVideoAdOpenedEvent() {
    Debug::Log("KVIronSourceManager.OnRewardedVideoAdOpenedEvent()->>Called");
}

void KVIronSourceManager::OnRewardedVideoShownFailEvent(Sdk::Error error) {
    Debug::Log("KVIronSourceManager.OnRewardedVideoShownFailEvent()->>Called, Value: " + error.description);
    // Ends mediation's current request as failed. Unlike the interstitial handler, this one starts
    // no new load.
    AdMediationManager::OnAdRequestFailed();
}

void KVIronSourceManager::OnRewardedVideoAdRewardedEvent(Sdk::Placement placement) {
    Debug::Log("KVIronSourceManager.OnRewardedVideoAdRewardedEvent()->>Called, Placement: " + placement.name);
    // The reward's name and amount come from the network's placement, not from the request that
    // started the show.
    AdMediationManager::OnAdRequestSuccess(placement.rewardName, placement.rewardAmount, false);
}

void KVIronSourceManager::OnRewardedVideoAdClosedEvent() {
    // Only logged: the network may report the reward after the close, and the request must still be
    // current then for the reward to reach the player.
    Debug::Log("KVIronSourceManager.OnRewardedVideoAdClosedEvent()->>Called");
}

void KVIronSourceManager::OnRewardedVideoAvailabilityChangedEvent(bool available) {
    Debug::Log(
        std::string("KVIronSourceManager.OnRewardedVideoAvailabilityChangedEvent()->>Called, Value: ") +
        IronSourceBool(available));
    // Passes the change on in both directions, so listeners also hear when rewarded videos run
    // out.
    AdMediationManager::OnAdAvailabilityChange.Raise(AdType::AD_REWARD_VIDEO, available);
}

void KVIronSourceManager::OnRewardedVideoAdStartedEvent() {
    Debug::Log("KVIronSourceManager.OnRewardedVideoAdStartedEvent()->>Called");
}

void KVIronSourceManager::OnRewardedVideoAdEndedEvent() {
    Debug::Log("KVIronSourceManager.OnRewardedVideoAdEndedEvent()->>Called");
}

void KVIronSourceManager::OnInterstitialAdOpenedEvent() {
    Debug::Log("KVIronSourceManager.OnInterstitialAdOpenedEvent()->>Called");
}

void KVIronSourceManager::OnInterstitialAdShowSucceededEvent() {
    Debug::Log("KVIronSourceManager.OnInterstitialAdShowSucceededEvent()->>Called");
}

void KVIronSourceManager::OnInterstitalShownFailEvent(Sdk::Error error) {
    Debug::Log("KVIronSourceManager.OnInterstitalShownFailEvent()->>Called, Value: " + error.description);
    // The failure is reported first, then a replacement is loaded for the next request.
    AdMediationManager::OnAdRequestFailed();
    Sdk::LoadInterstitial();
}

void KVIronSourceManager::OnInterstitialAdClosedEvent() {
    Debug::Log("KVIronSourceManager.OnInterstitialAdClosedEvent()->>Called");
    // An interstitial carries no reward, so closing it is what completes the request, with an
    // empty name and amount 0.
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    // The ad just shown is used up; without this load the next request would depend on a preload
    // call.
    Sdk::LoadInterstitial();
}

void KVIronSourceManager::OnInterstitialAdReadyEvent() {
    Debug::Log("KVIronSourceManager.OnInterstitialAdReadyEvent()->>Called");
    // For interstitials this handler announces only true. Whether one is still ready has to be
    // asked through IsInterstitialAvailable.
    AdMediationManager::OnAdAvailabilityChange.Raise(AdType::AD_INTERSTITIAL, true);
}

void KVIronSourceManager::OnOfferwallOpenedEvent() {
    DebugLog("OnOfferwallOpenedEvent", "Called");
}

void KVIronSourceManager::OnOfferwallClosedEvent() {
    DebugLog("OnOfferwallClosedEvent", "Called");
}

void KVIronSourceManager::OnOfferwallShowFailedEvent(Sdk::Error) {
    DebugLog("OnOfferwallShowFailedEvent", "Called");
}

// A key missing from the data reads as 0: with only "credits" at 50, listeners get 50 and 0.
void KVIronSourceManager::OnOfferwallAdCreditedEvent(std::map<std::string, double> data) {
    auto read = [&](const char* key) {
        auto it = data.find(key);
        return it == data.end() ? 0.0 : it->second;
    };
    const double credits = read("credits");
    const double totalCredits = read("totalCredits");
    // DebugLog tests the switch as well, but its arguments are built before the call, so this test
    // saves the formatting when logging is off.
    if (Debug::DebugLogEnabled())
        DebugLog("OnOfferwallAdCreditedEvent",
                 *Debug::Format("CurrentCredits:{0}, TotalCredit:{1}", {credits, totalCredits}));
    // Raised whether or not logging is on; the switch affects only the log line.
    onOfferwallCreditEvent.Raise(credits, totalCredits);
}

void KVIronSourceManager::OnGetOfferwallCreditsFailedEvent(Sdk::Error error) {
    if (Debug::DebugLogEnabled())
        DebugLog("OnGetOfferwallCreditsFailedEvent", *Debug::Format("Error:{0}", {error.description}));
}

void KVIronSourceManager::OnOfferwallAvailableEvent(bool available) {
    if (Debug::DebugLogEnabled())
        DebugLog("OnOfferwallAvailableEvent", *Debug::Format("canShowOfferwall->>{0}", {available}));
}

void KVIronSourceManager::SegmentReceivedEvent(std::string name) {
    Debug::Log("KVIronSourceManager.SegmentReceivedEvent()->>Called, Value: " + name);
}

// ---- adapter operations ----

bool KVIronSourceManager::IsRewardVideoAvailable(const std::string& placement) {
    const bool available = Sdk::IsRewardedVideoAvailable();
    const bool capped = Sdk::IsRewardedVideoPlacementCapped(placement);
    Debug::Log("KVIronSourceManager.VideoAd()->>Rewarded Ad Availablity for placement :- " + placement +
               "  :- is +" + IronSourceBool(available) + " and isCapped :- " + IronSourceBool(capped));
    // An ad may be loaded while its placement has reached its cap, so both answers are needed.
    return available && !capped;
}

bool KVIronSourceManager::IsInterstitialAvailable(const std::string& placement) {
    const bool available = Sdk::IsInterstitialReady();
    const bool capped = Sdk::IsInterstitialPlacementCapped(placement);
    Debug::Log("KVIronSourceManager.InterstitialAds()->>InterstitialAds Ad Availablity for placement :- " +
               placement + "  :- is +" + IronSourceBool(available) + " and isCapped :- " +
               IronSourceBool(capped));
    return available && !capped;
}

// Requests nothing, whatever the result: it only logs whether a rewarded video is ready.
void KVIronSourceManager::PreloadVideoAd(const std::string&) {
    Debug::Log(Sdk::IsRewardedVideoAvailable()
                   ? "KVIronSourceManager.PreloadVideoAd()->>Rewarded Ad is Ready"
                   : "KVIronSourceManager.PreloadVideoAd()->>No Rewarded Ad Available to Preload");
}

void KVIronSourceManager::PreloadInterstitialAds(const std::string&) {
    // An interstitial that is already loaded is kept. The placement plays no part, because loading
    // is not tied to one.
    if (Sdk::IsInterstitialReady()) {
        Debug::Log("KVIronSourceManager.PreloadInterstitialAds()->>Interstitial Ad is Ready");
        return;
    }
    Debug::Log("KVIronSourceManager.PreloadInterstitialAds()->>No Interstitial Ad Available to Preload");
    Sdk::LoadInterstitial();
}

void KVIronSourceManager::ShowVideoAd(const std::string& placement, const AdRequestInfo&) {
    Debug::Log("KVIronSourceManager.ShowVideoAd()->>Called, Placement: " + placement);
    // Availability is checked again right before the show. When it starts, the result comes later
    // through the rewarded video events; when it cannot, the request is failed here, since no
    // event would follow to end it.
    if (IsRewardVideoAvailable(placement)) {
        Sdk::ShowRewardedVideo(placement);
        return;
    }
    Debug::Log("KVIronSourceManager.ShowVideoAd()->>No Rewarded Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
}

void KVIronSourceManager::ShowInterstitialAds(const std::string& placement, const AdRequestInfo&) {
    Debug::Log("KVIronSourceManager.ShowInterstitialAds()->>Called, Placement: " + placement);
    if (IsInterstitialAvailable(placement)) {
        Sdk::ShowInterstitial(placement);
        return;
    }
    Debug::Log("KVIronSourceManager.ShowInterstitialAds()->>No Interstitial Ad Available to display");
    AdMediationManager::OnAdRequestFailed();
    // Starts a load so that a later request may succeed. If the ad was ready and only the
    // placement was capped, this just logs.
    PreloadInterstitialAds(placement);
}

// ---- banners and offer wall ----

void KVIronSourceManager::LoadBannerAd(const std::string& placement, Sdk::BannerPosition position) {
    Sdk::LoadBanner(position, placement);
}
void KVIronSourceManager::DisplayBannerAd() {
    Sdk::DisplayBanner();
}
void KVIronSourceManager::HideBannerAd() {
    Sdk::HideBanner();
}
void KVIronSourceManager::DestroyBannerAd() {
    Sdk::DestroyBanner();
}
bool KVIronSourceManager::IsOfferwallEnabled() {
    return Sdk::IsOfferwallAvailable();
}
void KVIronSourceManager::ShowOfferWall() {
    if (IsOfferwallEnabled())
        Sdk::ShowOfferwall();
    else
        Debug::Log("Offerwall is not enabled");
}

// Forgets the adapter without destroying its scene object and drops the credit listeners, so
// Initialize can make a new adapter afterwards.
void KVIronSourceManager::ResetForTests() {
    instance = nullptr;
    onOfferwallCreditEvent.Clear();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVIronSourceManagerWithWorld(engine::World::Phase::Reset,
                                                           [] { KVIronSourceManager::ResetForTests(); });
}  // namespace
