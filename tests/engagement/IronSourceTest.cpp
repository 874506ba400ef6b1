/*
 * Checks the ad adapter between AdMediationManager and a scripted ad network, from the start
 * through rewarded and interstitial shows to offerwall credits. Start stores the configuration and
 * the age, creates the adapter and runs two frames for the network's first events. Shows are asked
 * for through the manager, and a Result records how often the callback came and what it said last.
 * What the network will do has to be set before the show, and its answers arrive on later frames,
 * so the tests step the frames by hand.
 */
#include <regex>

#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engagement/KVAdMediationManager.h"
#include "engagement/KVIronSourceManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "services/AdNetwork.h"
#include "support/AdResult.h"

using namespace KVPlugins::AdMediation;
using KVPlugins::KVPlayerPref;

namespace {

using Result = testsupport::AdResult;
using testsupport::Into;

class IronSourceTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, "India");
        KVPlayerPref::SetString(KVPlugins::KVCountryUtil::CODE_KEY, "IN");
    }
    /// Loads a configuration with the network enabled, stores the age and starts the adapter.
    void Start(float age, int safeAge = 13) {
        // The configuration and the age have to be stored before Initialize, because the adapter
        // passes the key and the age segment to the network as it starts.
        AdMediationConfig::Initialize(R"({"enabledAdSdk":["IRONSOURCE"],"safeAgeForChildren":)" +
                                      std::to_string(safeAge) +
                                      R"(,"sdkKeys":{"ironsourceAndroidKey":"app-key-1"},
            "defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],"defaultSdkOrderForInterstitialAds":["IRONSOURCE"]})");
        AdMediationManager::SaveCurrentAgeIntoPref(age);
        KVIronSourceManager::Initialize();
        Frames(2);  // the first frame starts the SDK, the next delivers its first events
    }
};

TEST_F(IronSourceTest, StartPassesTheKeyTheUserIdAndTheAgeSegment) {
    struct Case {
        float age;
        int safeAge;
        const char* segment;
        int segmentAge;
    };
    // The two names do not follow the configured age.
    const Case cases[] = {{12.7f, 13, "Age below 13", 12},
                          {16.0f, 18, "Age below 13", 16},
                          {13.0f, 13, "Age above 13", 13},
                          {40.9f, 13, "Age above 13", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(KVIronSourceManager::SegmentFor(c.age, c.safeAge),
                  std::make_pair(std::string(c.segment), c.segmentAge));
    }
    Start(12.7f);
    const auto state = services::AdNetwork::GetState();
    EXPECT_TRUE(state.initialized);
    EXPECT_EQ(state.appKey, "app-key-1");
    EXPECT_EQ(state.segmentName, "Age below 13");
    EXPECT_EQ(state.segmentAge, 12);
    EXPECT_TRUE(state.clientSideCallbacks);
    EXPECT_FALSE(state.trackNetworkState);
    // The pattern is that of a random GUID, version 4: the third group starts with 4, the fourth
    // with 8, 9, a or b, and the letters are small.
    EXPECT_TRUE(std::regex_match(
        state.userId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << state.userId;
    // The id given to the network must be the stored one, since later starts read it from there.
    EXPECT_EQ(state.userId, KVPlayerPref::GetString(KVIronSourceManager::GUID_KEY));
    EXPECT_EQ(AdMediationManager::GetSdkInstance(AdSdk::IRONSOURCE), KVIronSourceManager::instance);
    // Nobody has asked for an interstitial yet; the start itself loads the first one.
    EXPECT_TRUE(services::AdNetwork::IsInterstitialReady());
}

TEST_F(IronSourceTest, TheFirstStartWritesTheGuidAndLaterOnesReuseIt) {
    EXPECT_FALSE(KVPlayerPref::HasKey(KVIronSourceManager::GUID_KEY));
    Start(20);
    const std::string first = services::AdNetwork::GetState().userId;
    // 32 hex digits and 4 hyphens make 36. Without this check, two missing ids would pass as equal
    // below.
    ASSERT_EQ(first.size(), 36u);
    // A new run: the adapter and the SDK start afresh, and the store is read back from its file.
    RestartGame();
    Start(20);
    EXPECT_EQ(services::AdNetwork::GetState().userId, first);
    // Counted over both starts: the first makes the id, the second finds it.
    EXPECT_EQ(CountLogged("Did not found guid in Pref, Generating New"), 1);
}

TEST_F(IronSourceTest, ASecondAdapterStaysAliveButDoesNotRegister) {
    Start(20);
    auto* first = KVIronSourceManager::instance;
    // Added past Initialize, to show that a further adapter takes over neither the instance nor
    // the registration with the manager.
    auto* second = engine::GameObject::Create("Other")->AddComponent<KVIronSourceManager>();
    EXPECT_EQ(KVIronSourceManager::instance, first);
    EXPECT_NE(second, first);
    EXPECT_EQ(AdMediationManager::GetSdkInstance(AdSdk::IRONSOURCE), first);
}

TEST_F(IronSourceTest, RewardedShowsEndOnTheRewardOrAFailureAndAnEarlyCloseWaitsForAReport) {
    Start(20);
    services::AdNetwork::SetPlacementReward("pvp_win", "Gold", 25);
    // Closed before the reward: nothing is reported, the request stays current for a late reward.
    {
        // Applies to the next show, so it has to be set before ShowVideoAd.
        services::AdNetwork::SetNextShowOutcome(services::AdNetwork::ShowOutcome::ClosedEarly);
        Result r;
        AdMediationManager::ShowVideoAd("pvp_win", Into(r));
        Frames(2);
        EXPECT_EQ(r.calls, 0);
        EXPECT_TRUE(AdMediationManager::HasCurrentRequest());
        // Called by hand in the network's place. The request was still current, so the reward
        // reaches the callback given to the show before.
        AdMediationManager::OnAdRequestSuccess("Gold", 25, false);  // the network's late reward
        ASSERT_EQ(r.calls, 1);
        EXPECT_TRUE(r.last.shouldReleaseReward);
        EXPECT_EQ(r.last.quantity, 25);
    }
    struct Case {
        services::AdNetwork::ShowOutcome outcome;
        bool success;
    };
    // Both outcomes end the request with a single report; they differ in whether the reward is
    // released.
    for (const auto& c : {Case{services::AdNetwork::ShowOutcome::Rewarded, true},
                          Case{services::AdNetwork::ShowOutcome::Failed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        services::AdNetwork::SetNextShowOutcome(c.outcome);
        Result r;
        AdMediationManager::ShowVideoAd("pvp_win", Into(r));
        EXPECT_EQ(r.calls, 0);  // the SDK answers on a later frame
        Frames(2);
        ASSERT_EQ(r.calls, 1);
        EXPECT_EQ(r.last.isRequestSuccessfull, c.success);
        EXPECT_EQ(r.last.shouldReleaseReward, c.success);
        EXPECT_EQ(r.last.isRequestFailed, !c.success);
        if (c.success) {
            EXPECT_EQ(r.last.currency, "Gold");
            EXPECT_EQ(r.last.quantity, 25);
        }
        EXPECT_FALSE(AdMediationManager::HasCurrentRequest());
        // Leaves time for further events of the same show, which must not lead to a second report.
        Frames(2);
        EXPECT_EQ(r.calls, 1);
    }
}

TEST_F(IronSourceTest, ACappedPlacementIsUnavailableAndItsShowFailsAtOnce) {
    Start(20);
    auto* adapter = KVIronSourceManager::instance;
    EXPECT_TRUE(adapter->IsRewardVideoAvailable("pvp_win"));
    EXPECT_TRUE(adapter->IsInterstitialAvailable("pvp_win"));
    services::AdNetwork::SetPlacementCapped("pvp_win", true);
    EXPECT_FALSE(adapter->IsRewardVideoAvailable("pvp_win"));
    EXPECT_FALSE(adapter->IsInterstitialAvailable("pvp_win"));
    // The cap belongs to the one placement: the network still has a video, and another placement
    // may show it.
    EXPECT_TRUE(adapter->IsRewardVideoAvailable("main_menu"));
    Result r;
    AdMediationManager::ShowVideoAd("pvp_win", Into(r));
    // No frame has run, so the failure came from within the call. The network was not asked at
    // all, as the count of its show calls confirms.
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.last.isRequestFailed);
    EXPECT_EQ(services::AdNetwork::CountCalls("showRewardedVideo"), 0);
}

TEST_F(IronSourceTest, AFreshInterstitialLoadsAfterEveryCloseOrFailure) {
    Start(20);
    std::vector<std::pair<AdType, bool>> changes;
    AdMediationManager::OnAdAvailabilityChange.Subscribe(
        this, 1, [&](AdType t, bool v) { changes.emplace_back(t, v); });
    Result shown;
    AdMediationManager::ShowInterstitialAd("main_menu", Into(shown));
    // A loaded interstitial serves for one show and is used up as soon as the show begins.
    EXPECT_FALSE(services::AdNetwork::IsInterstitialReady());
    Frames(1);
    ASSERT_EQ(shown.calls, 1);
    EXPECT_TRUE(shown.last.isRequestSuccessfull);
    // An interstitial can succeed but releases no reward, unlike a rewarded video.
    EXPECT_FALSE(shown.last.shouldReleaseReward);
    EXPECT_EQ(services::AdNetwork::CountCalls("showInterstitial:main_menu"), 1);
    // One frame later the ad has been closed and the next one loaded, which is also announced as
    // the latest availability change.
    Frames(1);
    EXPECT_TRUE(services::AdNetwork::IsInterstitialReady());
    EXPECT_EQ(changes.back(), std::make_pair(AdType::AD_INTERSTITIAL, true));

    // Nothing to fill the next load: the show fails, and the failure asks for another load.
    services::AdNetwork::SetInterstitialFill(false);
    // Taken before the show, because the failure asks for the new load within the call.
    const int loads = services::AdNetwork::CountCalls("loadInterstitial");
    Result failed;
    AdMediationManager::ShowInterstitialAd("main_menu", Into(failed));
    EXPECT_EQ(failed.calls, 1);
    EXPECT_TRUE(failed.last.isRequestFailed);
    // Only an increase is required, as the number of attempts is not part of the rule.
    EXPECT_GT(services::AdNetwork::CountCalls("loadInterstitial"), loads);
    // The subscriber writes to the local list changes, so it has to be removed before that list
    // goes out of scope. The pair of owner and number is the one it was registered with.
    AdMediationManager::OnAdAvailabilityChange.Unsubscribe(this, 1);
}

TEST_F(IronSourceTest, OfferWallCreditsReadOnResumeReachTheCreditEvent) {
    Start(20);
    std::vector<std::pair<double, double>> credits;
    KVIronSourceManager::onOfferwallCreditEvent.Subscribe(
        this, 1, [&](double c, double t) { credits.emplace_back(c, t); });
    services::AdNetwork::SetOfferwallCredits(5, 12);
    // Going into the pause only passes the state on to the network; the credits are asked for on
    // the way back.
    KVIronSourceManager::instance->OnApplicationPause(true);
    EXPECT_TRUE(services::AdNetwork::GetState().paused);
    EXPECT_EQ(services::AdNetwork::CountCalls("getOfferwallCredits"), 0);
    KVIronSourceManager::instance->OnApplicationPause(false);
    // The credits come as an event of the network and need a frame to arrive.
    Frames(1);
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0], std::make_pair(5.0, 12.0));
    // The offerwall is not enabled in this configuration, yet the credits above came through: the
    // switch stops the showing, not the crediting.
    EXPECT_FALSE(KVIronSourceManager::IsOfferwallEnabled());
    KVIronSourceManager::ShowOfferWall();
    EXPECT_TRUE(Logged("Offerwall is not enabled"));
}

}  // namespace
