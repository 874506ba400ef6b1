/*
 * Drives the KVAdSupportManager entry points and checks what reaches the ad adapter, the audio
 * mixer, the wallet and the event bridge. The fixture enables one SDK and wires two mixer
 * snapshots, so a test reads an audio pause as a change of the current snapshot. Ad results are
 * fed in by hand through AdMediationManager, or follow from the adapter's fill and availability
 * switches. Tests that need a tutorial, a profile or a mission create those objects themselves,
 * and the manager finds them without being handed a pointer.
 */
#include "audio/AudioController.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/AdMediationConfig.h"
#include "engagement/KVAdMediationManager.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/rendering/SystemInfo.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "services/NativePlugins.h"
#include "support/RecordingAdSdk.h"

using namespace KVPlugins::AdMediation;
using KVPlugins::KVPlayerPref;

namespace {

class AdSupportTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // The placement is static state, so it is cleared here to let each test start without one.
        KVAdSupportManager::fightEndPlacementValue.reset();
        KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, "India");
        KVPlayerPref::SetString(KVPlugins::KVCountryUtil::CODE_KEY, "IN");
        // The same single SDK is listed for both ad formats, so a request that passes the checks
        // can land on no adapter but the one created below, and its call counts tell the whole
        // story.
        AdMediationConfig::Initialize(
            R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
                "defaultSdkOrderForInterstitialAds":["IRONSOURCE"]})");
        adapter = testsupport::RecordingAdSdk::Create(AdSdk::IRONSOURCE);
        audio = engine::GameObject::Create("Audio")->AddComponent<AudioController>();
        audio->mainSnapShot = &mainSnap;
        audio->pauseSnapShot = &pauseSnap;
    }
    // Takes a plain number so that tests can stand right beside a limit, such as 599 against 600,
    // whether or not the enum names that value.
    static TutorialManager* TutorialIn(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        t->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        return t;
    }
    /// Whether the mixer is (moving to) the pause snapshot.
    bool Paused() const { return mixer.currentSnapshot() == &pauseSnap; }

    testsupport::RecordingAdSdk* adapter = nullptr;
    engine::AudioMixer mixer;
    // Declared after the mixer because both snapshots keep to its address: members are built in
    // declaration order and destroyed in reverse, so the mixer exists before them and outlives
    // them.
    engine::AudioMixerSnapshot mainSnap{"Main", &mixer}, pauseSnap{"Pause", &mixer};
    AudioController* audio = nullptr;
};

// Without a tutorial object the guard is open. With one, 599 closes it and 600 opens it, so the
// limit itself already counts as allowed.
TEST_F(AdSupportTest, TheTutorialGuardOpensAtState600) {
    EXPECT_TRUE(KVAdSupportManager::CanShowAds());
    auto* t = TutorialIn(599);
    EXPECT_FALSE(KVAdSupportManager::CanShowAds());
    t->m_currentState = static_cast<TutorialManager::TutorialState>(600);
    EXPECT_TRUE(KVAdSupportManager::CanShowAds());
}

TEST_F(AdSupportTest, InterstitialsPauseTheAudioUntilTheirResult) {
    auto* t = TutorialIn(599);
    // A refused request has to stop before the audio is touched, because no ad result would follow
    // to resume it.
    KVAdSupportManager::ShowInterstitialAd(KVAdSupportManager::MAIN_MENU);
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 0);
    EXPECT_FALSE(Paused());

    t->m_currentState = static_cast<TutorialManager::TutorialState>(600);
    KVAdSupportManager::ShowInterstitialAd(KVAdSupportManager::MAIN_MENU);
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 1);
    EXPECT_TRUE(Paused());
    // While the adapter has fill it leaves the ad open, so the pause lasts until this call
    // delivers the result.
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    EXPECT_FALSE(Paused());

    // No fill anywhere: the default handler still resumes.
    adapter->fill = false;
    // The count rises to 2, so the adapter was really asked. The failure comes back within the
    // same call, as no frame runs before the snapshot is checked.
    KVAdSupportManager::ShowInterstitialAd(KVAdSupportManager::MAIN_MENU);
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 2);
    EXPECT_FALSE(Paused());

    // Nothing available: nothing shown, nothing paused, nobody called back.
    adapter->interstitialAvailable = false;
    // Stays 0 because the handler is dropped when no ad is available. A caller must not make its
    // next step depend on the handler alone.
    int calls = 0;
    KVAdSupportManager::ShowInterstitialAd(KVAdSupportManager::MAIN_MENU,
                                           [&](const AdRequestInfo&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Paused());
}

TEST_F(AdSupportTest, DelayedInterstitialWaitsGameTime) {
    KVPluginsManager::Initialize();  // the plug-in host runs the wait
    KVAdSupportManager::ShowInterstitialAd_Delay(KVAdSupportManager::STORE, 1.0f);
    Frames(30, 0.02);  // 0.6 s
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 0);
    // Brings the total to 1.2 s, past the 1.0 s delay. Both checks keep well clear of the limit,
    // so rounding in the summed frame times cannot decide the result.
    Frames(30, 0.02);
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 1);
}

TEST_F(AdSupportTest, RewardedVideosGoThroughWithoutTheGuardAndGrantNothingThemselves) {
    // State 100 lies below the 600 at which the guard opens, yet the video request must still
    // reach the adapter.
    TutorialIn(100);
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    KVAdSupportManager::ShowVideoRewardAd(KVAdSupportManager::IAP_STORE_VIDEO_REWARD);
    ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), 1);
    AdMediationManager::OnAdRequestSuccess("Gold", 50, false);
    auto wallet = gm->m_playerProfile->Wallet();
    // A missing wallet also counts as nothing granted. If one exists, the 50 reported above must
    // not have been added to either balance.
    EXPECT_TRUE(!wallet || (wallet->m_grindCurrency == 0 && wallet->m_premiumCurrency == 0));
}

TEST_F(AdSupportTest, OfferWallGrantsByCurrencyNameInAnyCase) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    KVAdSupportManager::ReleaseOfferWallRewardReward("premium", 25);
    KVAdSupportManager::GiveReward("GRIND", 7);
    // An unknown name is logged and dropped. If it fell back to some currency, the 1000 would show
    // up in one of the balances checked below.
    KVAdSupportManager::ReleaseOfferWallRewardReward("Gems", 1000);
    auto wallet = gm->m_playerProfile->Wallet();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->m_premiumCurrency, 25);
    EXPECT_EQ(wallet->m_grindCurrency, 7);
    EXPECT_EQ(wallet->m_intelCurrency, 0);
    EXPECT_TRUE(Logged("no currency named 'Gems'"));
}

TEST_F(AdSupportTest, MemoryTestIsAbove512Megabytes) {
    // The limit is exclusive: 512 is refused and 513 is the first size accepted.
    for (auto [mb, capable] : {std::pair{512, false}, std::pair{513, true}, std::pair{256, false}}) {
        engine::SystemInfo::SetSystemMemorySize(mb);
        EXPECT_EQ(KVAdSupportManager::IsDeviceCapableToShowAds(), capable) << mb;
    }
}

TEST_F(AdSupportTest, FightEndPlacementFollowsTheMissionCategory) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    auto mission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission = mission;
    // Boss and Mini_Boss share one prefix, as do Grind and Progression, and the result picks the
    // ending. The rows depend on their order: the last one is a win but expects the loss text that
    // the row before it left behind, so keep those two together.
    const std::tuple<eMissionCategory, bool, const char*> cases[] = {
        {eMissionCategory::Boss, true, "boss_win"},
        {eMissionCategory::Mini_Boss, false, "boss_loss"},
        {eMissionCategory::Grind, true, "cluster_grind_win"},
        {eMissionCategory::Progression, false, "cluster_grind_loss"},
        {eMissionCategory::Try_Before_Buy, true, "cluster_grind_loss"}};
    for (auto [category, won, expected] : cases) {
        mission->m_missionCategory = category;
        KVAdSupportManager::OnMissionEndPVE(won);
        // An unset placement reads as an empty text here and fails the comparison, where
        // dereferencing it would be undefined.
        EXPECT_EQ(KVAdSupportManager::fightEndPlacementValue.value_or(""), expected);
    }
    // The selected mission is still the Try_Before_Buy one, which has no say in the PVP placement.
    KVAdSupportManager::OnMissionEndPVP(true);
    EXPECT_EQ(*KVAdSupportManager::fightEndPlacementValue, "pvp_win");
}

TEST_F(AdSupportTest, VideoShareEventCarriesTheLastMissions) {
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile->SetLastPlayedMission("m1");
    gm->m_playerProfile->SetLastMissionResult("Won");
    gm->m_playerProfile->SetLastPlayedBoss("b1");
    gm->m_playerProfile->SetLastPlayedWinMission("w1");
    KVAdSupportManager::KVAEventOnVideoShareClicked();
    auto sent = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[0], "Video_Share");
    // Eleven slots joined by ten separators: the action is in slot 0, slots 1 to 4 are empty, the
    // mission, result, boss and last won mission fill 5 to 8, and 9 and 10 are empty.
    EXPECT_EQ(sent[0].args[1], "Clicked;;;;;m1;Won;b1;w1;;");
}

}  // namespace
