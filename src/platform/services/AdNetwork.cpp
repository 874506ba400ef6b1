/*
 * Answers ad calls from state held in memory. A call typically records its name, updates the state
 * and queues closures that raise AdNetworkEvents; nothing is raised inside the call itself.
 * DeliverEvents later takes the queue and runs it in order. The staging setters decide what later
 * shows, loads and credit checks find. Rewarded shows and interstitial loads succeed only after
 * Init, while the offer wall doesn't depend on it.
 */
#include "services/AdNetwork.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>

#include "engine/Debug.h"
#include "engine/core/TypeInfo.h"
#include "services/SdkState.h"

// Nothing to bind: the events are static members.
ENGINE_COMPONENT(services::AdNetworkEvents) {}

namespace services {
namespace {

using E = AdNetworkEvents;

struct Sdk {
    std::mutex mutex;
    AdNetwork::State state;
    std::vector<std::string> calls;
    // Events waiting for DeliverEvents, in the order they will be raised.
    std::vector<std::function<void()>> pending;
    bool videoAvailable = true;
    bool interstitialFill = true;
    bool interstitialReady = false;
    // One set for both ad kinds: capping a placement blocks rewarded videos and interstitials
    // there alike.
    std::set<std::string> capped;
    AdNetwork::ShowOutcome nextOutcome = AdNetwork::ShowOutcome::Rewarded;
    // Placement name to reward name and amount; a placement without an entry gets the default
    // reward.
    std::map<std::string, std::pair<std::string, int>> rewards;
    bool offerwallAvailable = false;
    // Credited amount and running total, held until a credit check reports them.
    std::optional<std::pair<double, double>> credits;
    bool creditsFail = false;

    void Record(std::string call) { calls.push_back(std::move(call)); }
    // The closure runs after the queueing call has returned, so it must capture by value.
    void Queue(std::function<void()> fn) { pending.push_back(std::move(fn)); }
};

// Takes a lambda, passes it the Sdk and hands back the lambda's result.
constexpr detail::SdkState<Sdk, &AdNetwork::Reset> Locked{};

}  // namespace

void AdNetwork::SetClientSideCallbacks(bool on) {
    Locked([&](Sdk& s) {
        s.Record("setClientSideCallbacks");
        s.state.clientSideCallbacks = on;
    });
}
void AdNetwork::SetUserId(const std::string& id) {
    Locked([&](Sdk& s) {
        s.Record("setUserId");
        s.state.userId = id;
    });
}
void AdNetwork::ShouldTrackNetworkState(bool on) {
    Locked([&](Sdk& s) {
        s.Record("shouldTrackNetworkState");
        s.state.trackNetworkState = on;
    });
}
void AdNetwork::SetSegment(const std::string& name, int age) {
    Locked([&](Sdk& s) {
        s.Record("setSegment");
        s.state.segmentName = name;
        s.state.segmentAge = age;
        s.Queue([name] { E::onSegmentReceivedEvent.Raise(name); });
    });
}
void AdNetwork::SetConsent(bool consent) {
    Locked([&](Sdk& s) {
        s.Record("setConsent");
        s.state.consentGiven = consent;
        // Tells a refusal apart from consent that was never set, as consentGiven is false in both
        // cases.
        s.state.consentSet = true;
    });
}
void AdNetwork::Init(const std::string& appKey) {
    Locked([&](Sdk& s) {
        s.Record("init");
        s.state.initialized = true;
        s.state.appKey = appKey;
        // The event carries the availability as it is now; a later change queues an event of its
        // own.
        const bool available = s.videoAvailable;
        s.Queue([available] { E::onRewardedVideoAvailabilityChangedEvent.Raise(available); });
    });
}
void AdNetwork::ValidateIntegration() {
    Locked([](Sdk& s) { s.Record("validateIntegration"); });
    engine::Debug::Log("AdNetwork: integration valid (desktop stand-in)");
}
std::string AdNetwork::GetAdvertiserId() {
    return "00000000-0000-0000-0000-000000000000";
}
void AdNetwork::OnApplicationPause(bool paused) {
    Locked([&](Sdk& s) {
        s.Record("onApplicationPause");
        s.state.paused = paused;
    });
}

// Capping isn't part of this answer; callers ask about the placement separately.
bool AdNetwork::IsRewardedVideoAvailable() {
    return Locked([](Sdk& s) { return s.state.initialized && s.videoAvailable; });
}
bool AdNetwork::IsRewardedVideoPlacementCapped(const std::string& placement) {
    return Locked([&](Sdk& s) { return s.capped.count(placement) > 0; });
}
void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    Locked([&](Sdk& s) {
        s.Record("showRewardedVideo:" + placement);
        if (!s.state.initialized || !s.videoAvailable || s.capped.count(placement)) {
            s.Queue([] {
                E::onRewardedVideoAdShowFailedEvent.Raise(AdNetwork::Error{509, "No ads to show"});
            });
            return;
        }
        // The staged outcome serves one show and then falls back to Rewarded. A show turned away
        // above doesn't use it up.
        const auto outcome = std::exchange(s.nextOutcome, ShowOutcome::Rewarded);
        if (outcome == ShowOutcome::Failed) {
            s.Queue([] { E::onRewardedVideoAdShowFailedEvent.Raise(AdNetwork::Error{520, "Show failed"}); });
            return;
        }
        engine::Debug::Log("ad network: showing a rewarded video at '" + placement + "'");
        Placement p{placement, "Virtual Item", 1};
        if (auto it = s.rewards.find(placement); it != s.rewards.end())
            std::tie(p.rewardName, p.rewardAmount) = it->second;
        s.Queue([] { E::onRewardedVideoAdOpenedEvent.Raise(); });
        s.Queue([] { E::onRewardedVideoAdStartedEvent.Raise(); });
        // A rewarded show raises opened, started, ended, rewarded, closed; one closed early raises
        // only opened, started, closed. The reward thus arrives before the close.
        if (outcome == ShowOutcome::Rewarded) {
            s.Queue([] { E::onRewardedVideoAdEndedEvent.Raise(); });
            s.Queue([p] { E::onRewardedVideoAdRewardedEvent.Raise(p); });
        }
        s.Queue([] { E::onRewardedVideoAdClosedEvent.Raise(); });
    });
}
void AdNetwork::LoadInterstitial() {
    Locked([](Sdk& s) {
        s.Record("loadInterstitial");
        // A load that can't fill, or finds an ad already waiting, ends without any event.
        if (!s.state.initialized || !s.interstitialFill || s.interstitialReady) return;
        s.interstitialReady = true;
        s.Queue([] { E::onInterstitialAdReadyEvent.Raise(); });
    });
}
bool AdNetwork::IsInterstitialReady() {
    return Locked([](Sdk& s) { return s.interstitialReady; });
}
bool AdNetwork::IsInterstitialPlacementCapped(const std::string& placement) {
    return Locked([&](Sdk& s) { return s.capped.count(placement) > 0; });
}
void AdNetwork::ShowInterstitial(const std::string& placement) {
    Locked([&](Sdk& s) {
        s.Record("showInterstitial:" + placement);
        // No check for Init is needed, since only a load after Init can make an interstitial
        // ready. A capped placement fails but leaves the loaded ad in place.
        if (!s.interstitialReady || s.capped.count(placement)) {
            s.Queue([] {
                E::onInterstitialAdShowFailedEvent.Raise(AdNetwork::Error{509, "No ads to show"});
            });
            return;
        }
        // A show uses up the loaded ad; the next one needs a new load.
        s.interstitialReady = false;
        engine::Debug::Log("ad network: showing an interstitial at '" + placement + "'");
        s.Queue([] { E::onInterstitialAdOpenedEvent.Raise(); });
        s.Queue([] { E::onInterstitialAdShowSucceededEvent.Raise(); });
        s.Queue([] { E::onInterstitialAdClosedEvent.Raise(); });
    });
}

void AdNetwork::LoadBanner(BannerPosition position, const std::string& placement) {
    Locked([&](Sdk& s) {
        // The load is only recorded: the bottom position at "menu" gives "loadBanner:menu:2".
        // Whether a banner shows depends on DisplayBanner, HideBanner and DestroyBanner alone.
        s.Record("loadBanner:" + placement + ":" + std::to_string(static_cast<int>(position)));
    });
}
void AdNetwork::DisplayBanner() {
    Locked([](Sdk& s) {
        s.Record("displayBanner");
        s.state.bannerShown = true;
    });
}
void AdNetwork::HideBanner() {
    Locked([](Sdk& s) {
        s.Record("hideBanner");
        s.state.bannerShown = false;
    });
}
void AdNetwork::DestroyBanner() {
    Locked([](Sdk& s) {
        s.Record("destroyBanner");
        s.state.bannerShown = false;
    });
}

bool AdNetwork::IsOfferwallAvailable() {
    return Locked([](Sdk& s) { return s.offerwallAvailable; });
}
// Opening and closing the wall earns nothing; credits come from SetOfferwallCredits and are
// reported by GetOfferwallCredits.
void AdNetwork::ShowOfferwall() {
    Locked([](Sdk& s) {
        s.Record("showOfferwall");
        if (!s.offerwallAvailable) {
            s.Queue([] {
                E::onOfferwallShowFailedEvent.Raise(AdNetwork::Error{1007, "Offerwall not ready"});
            });
            return;
        }
        s.Queue([] { E::onOfferwallOpenedEvent.Raise(); });
        s.Queue([] { E::onOfferwallClosedEvent.Raise(); });
    });
}
void AdNetwork::GetOfferwallCredits() {
    Locked([](Sdk& s) {
        s.Record("getOfferwallCredits");
        // The failure stays staged for later checks too, and the credits are kept meanwhile.
        if (s.creditsFail) {
            s.Queue([] {
                E::onGetOfferwallCreditsFailedEvent.Raise(AdNetwork::Error{1008, "Credits unavailable"});
            });
            return;
        }
        // With nothing staged the check ends without an event.
        if (!s.credits) return;
        std::map<std::string, double> m{{"credits", s.credits->first}, {"totalCredits", s.credits->second}};
        // Clearing them makes each staged credit reported once, so a repeated check can't grant it
        // twice.
        s.credits.reset();
        s.Queue([m] { E::onOfferwallAdCreditedEvent.Raise(m); });
    });
}

void AdNetwork::SetRewardedVideoAvailable(bool available) {
    Locked([&](Sdk& s) {
        if (s.videoAvailable == available) return;
        s.videoAvailable = available;
        // Before Init the change is silent; Init then announces the value it finds.
        if (s.state.initialized)
            s.Queue([available] { E::onRewardedVideoAvailabilityChangedEvent.Raise(available); });
    });
}
void AdNetwork::SetPlacementCapped(const std::string& placement, bool capped) {
    // The casts give both branches the type void, because insert and erase return different types.
    Locked([&](Sdk& s) { capped ? (void)s.capped.insert(placement) : (void)s.capped.erase(placement); });
}
void AdNetwork::SetInterstitialFill(bool fill) {
    Locked([&](Sdk& s) {
        s.interstitialFill = fill;
        // Losing the fill also discards an ad that was already loaded.
        if (!fill) s.interstitialReady = false;
    });
}
void AdNetwork::SetNextShowOutcome(ShowOutcome outcome) {
    Locked([&](Sdk& s) { s.nextOutcome = outcome; });
}
void AdNetwork::SetPlacementReward(const std::string& placement, const std::string& name, int amount) {
    Locked([&](Sdk& s) { s.rewards[placement] = {name, amount}; });
}
void AdNetwork::SetOfferwallAvailable(bool available) {
    Locked([&](Sdk& s) {
        s.offerwallAvailable = available;
        // Announced on each call, even when the value is the same, unlike the rewarded-video
        // setter.
        s.Queue([available] { E::onOfferwallAvailableEvent.Raise(available); });
    });
}
void AdNetwork::SetOfferwallCredits(double credits, double totalCredits, bool fail) {
    Locked([&](Sdk& s) {
        s.credits = std::make_pair(credits, totalCredits);
        s.creditsFail = fail;
    });
}

AdNetwork::State AdNetwork::GetState() {
    return Locked([](Sdk& s) { return s.state; });
}
std::vector<std::string> AdNetwork::Calls() {
    return Locked([](Sdk& s) { return s.calls; });
}
// Placements follow the call name after a colon, so "showInterstitial" counts shows at whatever
// placement.
int AdNetwork::CountCalls(const std::string& prefix) {
    return Locked([&](Sdk& s) { return detail::CountWithPrefix(s.calls, prefix); });
}
void AdNetwork::Reset() {
    Locked([](Sdk& s) {
        s.state = {};
        s.calls.clear();
        // Events still queued are dropped without being raised.
        s.pending.clear();
        s.videoAvailable = true;
        s.interstitialFill = true;
        s.interstitialReady = false;
        s.capped.clear();
        s.nextOutcome = ShowOutcome::Rewarded;
        s.rewards.clear();
        s.offerwallAvailable = false;
        s.credits.reset();
        s.creditsFail = false;
    });
}

void AdNetwork::DeliverEvents() {
    // Handlers may call back into the SDK, which queues further events for the next frame.
    auto batch = Locked([](Sdk& s) { return std::exchange(s.pending, {}); });
    // Runs outside Locked, so handlers can call AdNetwork again. Emptying the queue first keeps
    // events they add out of this batch.
    for (auto& fn : batch) fn();
}

}  // namespace services
