/*
 * Tests the choice of ad network and the rules on when an ad may be shown. A JSON document sets
 * the enabled networks, country, age and tier rules, pacing, daily caps and placements. The first
 * fixture loads small documents and checks single rules against a frozen clock and stored
 * preferences. The second starts the manager with a recording network and follows whole shows: the
 * manager picks a network, the test reports the outcome in the network's place, and the caller
 * hears back. The last test reads the shipped document.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engagement/AdMonetizationManager.h"
#include "engagement/KVAdMediationManager.h"
#include "engagement/KVAdRequest.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/KVPlayerPref.h"
#include "support/AdResult.h"
#include "support/RecordingAdSdk.h"

using namespace KVPlugins::AdMediation;
using KVPlugins::KVCountryUtil;
using KVPlugins::KVPlayerPref;
using Tier = TierWiseAdMonetizationConfig::Tier;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

using Result = testsupport::AdResult;
using testsupport::Into;

// Starts each test at a fixed local noon with a player from India, so that country, day and delay
// rules give the same answer on any machine.
class AdMediationTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // 2026-03-10 12:00 local time, one hour east of UTC.
        engine::WallClock::SetLocalOffset(60min);
        engine::WallClock::Freeze(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + 11h);
        Country("India", "IN");
    }
    void TearDown() override {
        engine::WallClock::UseSystem();
        PluginsTest::TearDown();
    }
    // Name and code are stored separately because different rules read them: tiers and daily caps
    // go by the name, network rules by the code.
    static void Country(const std::string& name, const std::string& code) {
        KVPlayerPref::SetString(KVCountryUtil::NAME_KEY, name);
        KVPlayerPref::SetString(KVCountryUtil::CODE_KEY, code);
    }
    /// Loads a document made of the base below with `extra` merged over it.
    static void Load(const Json& extra = Json::object()) {
        // The spellings are mixed on purpose: network names in the document are matched without
        // regard to case.
        Json doc = {{"enabledAdSdk", {"ironsource", "FYBER"}},
                    {"defaultSdkOrderForVideoRewardAds", {"ironsource"}},
                    {"defaultSdkOrderForInterstitialAds", {"IRONSOURCE"}}};
        // A merge patch joins objects member by member but replaces arrays whole, so an extra
        // {"enabledAdSdk": ["FYBER"]} drops ironsource instead of adding to the list.
        doc.merge_patch(extra);
        AdMediationConfig::Initialize(doc.dump());
        // A failed ASSERT leaves this helper and not the calling test, which would then go on
        // without a document.
        ASSERT_NE(AdMediationConfig::GetInstance(), nullptr);
    }
};

TEST_F(AdMediationTest, ChildRuleFollowsTheSafeAgeAndNeverCountsANegativeAge) {
    struct Case {
        Json safeAge;
        float age;
        bool eligible;
    };
    // A safe age of zero, below zero or absent acts as 13: with -4, an age of 12 is still refused.
    // A set age is used as it stands, so 10 admits 12.9. An age of -1 is not taken for a child's,
    // but 0 is.
    const Case cases[] = {{0, 12.9f, false}, {0, 13.0f, true},  {-4, 12.0f, false}, {Json(), 12.9f, false},
                          {10, 12.9f, true}, {13, -1.0f, true}, {13, 0.0f, false}};
    for (const auto& c : cases) {
        Json extra = {{"sdkNotAllowedForChildrenList", {"ironsource"}}};
        // A null in the table stands for a document without the member.
        if (!c.safeAge.is_null()) extra["safeAgeForChildren"] = c.safeAge;
        Load(extra);
        EXPECT_EQ(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, c.age), c.eligible)
            << "safe age " << c.safeAge << ", age " << c.age;
        // A network not listed for children is never refused for age.
        EXPECT_TRUE(AdMediationManager::IsSDkEnabled(AdSdk::FYBER, c.age));
    }
}

TEST_F(AdMediationTest, CountryRulesOfEligibility) {
    struct Case {
        const char* what;
        Json extra;
        std::string code;
        bool eligible;
    };
    // Each case changes the base document in one respect. For a single network the enable list
    // beats the disable list, and an empty enable list counts as none. An unknown country is
    // refused even if the empty code is listed, and the switch for all countries beats the global
    // enable list.
    const Case cases[] = {
        {"no document rules", Json::object(), "IN", true},
        {"unknown country", Json::object(), "", false},
        {"unknown country, enabled everywhere listed", {{"enabledCountryList", {""}}}, "", false},
        {"enable list without the code", {{"enableAdSdkForCountry", {{"IRONSOURCE", {"US"}}}}}, "IN", false},
        {"enable list overrides disable list",
         {{"enableAdSdkForCountry", {{"IRONSOURCE", {"IN"}}}},
          {"disableAdSdkForCountry", {{"IRONSOURCE", {"IN"}}}}},
         "IN",
         true},
        {"disable list", {{"disableAdSdkForCountry", {{"IRONSOURCE", {"IN"}}}}}, "IN", false},
        {"empty enable list does not restrict",
         {{"enableAdSdkForCountry", {{"IRONSOURCE", Json::array()}}}},
         "IN",
         true},
        {"in both global lists",
         {{"enabledCountryList", {"IN"}}, {"disabledCountryList", {"IN"}}},
         "IN",
         true},
        {"globally disabled country", {{"disabledCountryList", {"IN"}}}, "IN", false},
        {"all countries off",
         {{"shouldDisableAdSdksForAllCountries", true}, {"enabledCountryList", {"IN"}}},
         "IN",
         false},
        {"not in enabledAdSdk", {{"enabledAdSdk", {"FYBER"}}}, "IN", false},
        {"empty enabledAdSdk", {{"enabledAdSdk", Json::array()}}, "IN", false},
    };
    for (const auto& c : cases) {
        // The name stays the same while the code changes, since the code is what these rules read.
        Country("India", c.code);
        Load(c.extra);
        EXPECT_EQ(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 30), c.eligible) << c.what;
    }
    // Without a document (the next run, before it is read) no network is enabled.
    Country("India", "IN");
    Load();
    ASSERT_TRUE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 30));
    RestartGame();
    // Set again after the restart, so that the refusal is due to the absent document and not to an
    // unknown country.
    Country("India", "IN");
    EXPECT_FALSE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 30));
}

TEST_F(AdMediationTest, TierIsTheFirstInTheDocumentAndTheTemporaryCountryDecidesTiersNotSdkRules) {
    // TIER_5 stands before TIER_2 in the text, so enumeration order would give the other answer.
    AdMediationConfig::Initialize(R"({"enabledAdSdk":["IRONSOURCE"],
        "enableAdSdkForCountry":{"IRONSOURCE":["IN"]},
        "tierWiseAdMonetizationConfig":{"countriesTierForRewardedAds":{"TIER_5":["india","Brazil"],"TIER_2":["INDIA"]},
            "countriesTierForInterstitialAds":{"TIER_3":["brazil"]}}})");
    // This refers into the loaded document, so no other document may be loaded while it is in use.
    auto& tiers = AdMediationConfig::GetInstance()->tierWiseAdMonetizationConfig;
    // "india" is listed in both tiers, and the names match whatever their case. The tier written
    // first in the text wins.
    EXPECT_EQ(tiers.GetUserTierBasedOnCountry(AdType::AD_REWARD_VIDEO), Tier::TIER_5);
    // The interstitial list names just Brazil, so a player from India falls to OTHERS.
    EXPECT_EQ(tiers.GetUserTierBasedOnCountry(AdType::AD_INTERSTITIAL), Tier::OTHERS);
    // The game variable replaces the player's country for the tier lookup, and Brazil is then
    // found in TIER_3.
    PluginsManager::SetGameVariables({{"KV_AD_COUNTRY_TEMP", "BRAZIL"}});
    EXPECT_EQ(tiers.GetUserTierBasedOnCountry(AdType::AD_INTERSTITIAL), Tier::TIER_3);
    EXPECT_TRUE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 30));  // still the player's code IN
    // With no country and no override there is nothing to look up, which also ends in OTHERS.
    Country("", "");
    PluginsManager::SetGameVariables({});
    EXPECT_EQ(tiers.GetUserTierBasedOnCountry(AdType::AD_REWARD_VIDEO), Tier::OTHERS);
}

TEST_F(AdMediationTest, TierRulesDaysExperienceAndSpend) {
    AdMediationConfig::Initialize(R"({"enabledAdSdk":["IRONSOURCE"],
        "tierWiseAdMonetizationConfig":{"countriesTierForRewardedAds":{"TIER_1":["india"]},
          "minDaysToShowRewardedAds":{"TIER_1":2,"OTHERS":0},
          "minUserXPToShowRewardedAds":{"OTHERS":50},
          "paidUserRangeToShowAds":{"OTHERS":{"min":1,"max":100}}}})");
    const auto& tiers = AdMediationConfig::GetInstance()->tierWiseAdMonetizationConfig;
    // Stores the current time as the first launch, so it must run before the clock is advanced.
    // TIER_1 asks for two days, which 48 hours meet exactly.
    TierWiseAdMonetizationConfig::SetFirstLaunchDate();
    EXPECT_FALSE(tiers.IsMinDaysExpiredToShowAds(Tier::TIER_1, AdType::AD_REWARD_VIDEO));
    engine::WallClock::Advance(48h);
    EXPECT_TRUE(tiers.IsMinDaysExpiredToShowAds(Tier::TIER_1, AdType::AD_REWARD_VIDEO));
    // TIER_1 has no experience entry: OTHERS stands in.
    EXPECT_FALSE(tiers.IsMinXPLevelExpiredToShowAds(Tier::TIER_1, AdType::AD_REWARD_VIDEO, 49));
    EXPECT_TRUE(tiers.IsMinXPLevelExpiredToShowAds(Tier::TIER_1, AdType::AD_REWARD_VIDEO, 50));
    EXPECT_TRUE(tiers.IsMinXPLevelExpiredToShowAds(Tier::TIER_1, AdType::AD_INTERSTITIAL, 0));  // no map
    struct Case {
        double spend;
        bool video, interstitial;
    };
    // A player who has spent nothing may see both kinds. The range of OTHERS, 1 to 100, stands in
    // for TIER_1 and includes 100, so 101 is refused. Interstitials have no range here and are
    // refused to anyone in the table who has paid.
    for (auto c :
         {Case{0, true, true}, Case{50, true, false}, Case{100, true, false}, Case{101, false, false}}) {
        EXPECT_EQ(tiers.CanShowAdToPaidUsers(AdType::AD_REWARD_VIDEO, Tier::TIER_1, c.spend), c.video)
            << c.spend;
        EXPECT_EQ(tiers.CanShowAdToPaidUsers(AdType::AD_INTERSTITIAL, Tier::TIER_1, c.spend), c.interstitial)
            << c.spend;
    }
}

TEST_F(AdMediationTest, InterstitialPacingIsStrict) {
    Load({{"adMonetizationKeys",
           {{"interstitialDelayOnConsecutiveLaunch", 2},
            {"interstitialDelayAfterLaunchInSec", 30},
            {"interstitialDelayInSec", 60},
            {"interstitialDelayOnRewardedAdsInSec", 10}}}});
    // The session count has to be above the limit of 2, not equal to it. Rewarded videos are not
    // held back by this rule.
    KVPlayerPref::SetInt(AdMonetizationManager::SESSION_COUNT_KEY, 2);
    AdMonetizationManager::SetSessionStartTime();
    // An hour gets past the launch delay of 30 s, so the refusal that follows comes from the
    // session count alone.
    engine::WallClock::Advance(1h);
    EXPECT_FALSE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));
    EXPECT_TRUE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_REWARD_VIDEO));
    KVPlayerPref::SetInt(AdMonetizationManager::SESSION_COUNT_KEY, 3);
    EXPECT_TRUE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));

    AdMonetizationManager::SetLastInterstitialAdShownTime();
    // Exactly 60 s after the last interstitial is still too soon; one millisecond more is enough.
    engine::WallClock::Advance(60s);
    EXPECT_FALSE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));
    engine::WallClock::Advance(1ms);
    EXPECT_TRUE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));

    // A new session start brings back the launch delay. More than 60 s have passed since the last
    // interstitial, so the refusal at exactly 30 s comes from the launch rule.
    AdMonetizationManager::SetSessionStartTime();
    engine::WallClock::Advance(30s);
    EXPECT_FALSE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));
    engine::WallClock::Advance(1s);
    EXPECT_TRUE(AdMediationManager::CheckAdMonetizationConditions(AdType::AD_INTERSTITIAL));
}

TEST_F(AdMediationTest, DailyCapsFollowTheLocalDayAndTheCountryName) {
    Load({{"placements",
           {{{"name", "main_menu"}, {"frequencyPerDay", {{"Others", 3}, {"BRAZIL", 1}}}},
            {{"name", "free"}, {"frequencyPerDay", {{"others", 0}}}}}}});
    auto config = AdMediationConfig::GetInstance();
    // The lookup ignores case, but the placement keeps the spelling of the document, which is also
    // part of its preference key below.
    auto menu = config->GetPlacementInfo("MAIN_MENU");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name, "main_menu");
    // India has no cap of its own and gets the 3 of "Others". The check comes before each count,
    // so the third ad is still allowed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(menu->IsAdFrequencyReached("India")) << i;
        menu->SetFrequencyValueForDays();
    }
    EXPECT_TRUE(menu->IsAdFrequencyReached("India"));
    // The count belongs to the placement and not to the country: the 3 shown ads are also over
    // Brazil's cap of 1.
    EXPECT_TRUE(menu->IsAdFrequencyReached("brazil"));
    // 12:00 local; past midnight the stored count of 3 no longer counts.
    engine::WallClock::Advance(11h + 59min);
    EXPECT_TRUE(menu->IsAdFrequencyReached("India"));
    // It is now 00:01 local time but 23:01 UTC of the old day, so a count kept by UTC day would
    // fail here.
    engine::WallClock::Advance(2min);
    EXPECT_FALSE(menu->IsAdFrequencyReached("India"));
    // Midnight does not rewrite the preference. The old 3 stays stored until the next ad, which
    // starts again at 1.
    EXPECT_EQ(KVPlayerPref::GetInt("KV_AD_FREQUENCY_COUNT_FOR_DAYS_main_menu"), 3);
    menu->SetFrequencyValueForDays();
    EXPECT_EQ(menu->GetFrequencyValueForDays(), 1);

    auto free = config->GetPlacementInfo("free");
    // A cap of 0 means no limit: ten ads do not reach it.
    for (int i = 0; i < 10; ++i) free->SetFrequencyValueForDays();
    EXPECT_FALSE(free->IsAdFrequencyReached("India"));

    // The temporary country decides which cap applies.
    PluginsManager::SetGameVariables({{"KV_AD_COUNTRY_TEMP", "Brazil"}});
    // One ad is on today's count. That reaches Brazil's cap of 1 but not India's 3, so the same
    // request is refused with the override and allowed without it.
    KVAdRequest request(
        std::make_shared<AdRequestInfo>(AdType::AD_REWARD_VIDEO, "main_menu", RequestType::AD_SHOW), menu,
        nullptr);
    EXPECT_FALSE(AdMediationManager::CheckAllMonetizationCondition(request, 0, 0));
    PluginsManager::SetGameVariables({});
    EXPECT_TRUE(AdMediationManager::CheckAllMonetizationCondition(request, 0, 0));
}

TEST_F(AdMediationTest, UnreadableDocumentsLoadNothing) {
    for (const char* text :
         {"", "{", "[]", R"({"enabledAdSdk":"IRONSOURCE"})", R"({"safeAgeForChildren":"13"})",
          R"({"placements":[{"name":5}]})", R"({"placements":[{"frequencyPerDay":{"x":1e99}}]})",
          R"({"tierWiseAdMonetizationConfig":{"paidUserRangeToShowAds":{"OTHERS":3}}})"}) {
        // A good document goes in before each bad one. A null instance afterwards shows that a
        // failed read also drops the earlier document, so stale rules cannot stay in force.
        Load();
        AdMediationConfig::Initialize(text);
        EXPECT_EQ(AdMediationConfig::GetInstance(), nullptr) << text;
    }
    // Unknown members, enumeration names and tiers are skipped.
    AdMediationConfig::Initialize(
        R"({"x":1,"enableAdSdkForCountry":{"NOPE":["IN"]},"tierWiseAdMonetizationConfig":{"minDaysToShowRewardedAds":{"TIER_99":1}}})");
    EXPECT_NE(AdMediationConfig::GetInstance(), nullptr);
}

TEST_F(AdMediationTest, SdkKeysComeFromTheDocumentThenTheShippedCopy) {
    // Neither a loaded document nor a shipped copy exists yet, so the caller's default comes back.
    EXPECT_EQ(AdMediationConfig::GetConfigKeyForSDK("ironsourceAndroidKey", "def"), "def");
    WriteContent("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_ad_mediation_config.txt",
                 R"({"sdkKeys":{"ironsourceAndroidKey":"shipped"}})");
    // The loaded document has a key section without this key, so the search goes on to the shipped
    // copy key by key.
    Load({{"sdkKeys", {{"other", "x"}}}});
    EXPECT_EQ(AdMediationConfig::GetConfigKeyForSDK("ironsourceAndroidKey", "def"), "shipped");
    EXPECT_EQ(AdMediationConfig::GetConfigKeyForSDK("other", "def"), "x");
    EXPECT_EQ(AdMediationConfig::GetConfigKeyForSDK("missing", "def"), "def");
}

// ---- the manager ----

class AdShowTest : public AdMediationTest {
protected:
    // The document is written before Initialize() reads it, and the adapter is created after that.
    // FYBER is enabled and listed but gets no adapter, which gives the tests a network that cannot
    // be reached.
    void SetUp() override {
        AdMediationTest::SetUp();
        WriteContent(
            "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_ad_mediation_config.txt",
            R"({"enabledAdSdk":["IRONSOURCE","FYBER"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
                         "defaultSdkOrderForInterstitialAds":["IRONSOURCE"],
                         "placements":[{"name":"pvp_win","sdkOrder":["IRONSOURCE","FYBER"],
                                        "sdkPlacementKeys":{"IRONSOURCE":"is_pvp"}}]})");
        KVAdMediationManager::Initialize(20);
        ASSERT_NE(AdMediationConfig::GetInstance(), nullptr);
        adapter = testsupport::RecordingAdSdk::Create(AdSdk::IRONSOURCE);
        // Creating the adapter has also registered it, under a name that is matched without regard
        // to case.
        ASSERT_EQ(AdMediationManager::GetSdkInstance("ironsource"), adapter);
    }
    testsupport::RecordingAdSdk* adapter = nullptr;
};

TEST_F(AdShowTest, StartUpKeepsItsBookkeepingOncePerRun) {
    EXPECT_EQ(KVPlayerPref::GetInt(AdMonetizationManager::SESSION_COUNT_KEY), 1);
    EXPECT_FLOAT_EQ(KVPlayerPref::GetFloat(AdMediationManager::CURRENT_AGE_KEY), 20.0f);
    const std::string firstLaunch =
        KVPlayerPref::GetString(TierWiseAdMonetizationConfig::FIRST_LAUNCH_KEY).value_or("");
    engine::WallClock::Advance(1h);
    // A second start in the same run updates the age but neither counts another session nor moves
    // the first launch.
    KVAdMediationManager::Initialize(9);
    EXPECT_EQ(KVPlayerPref::GetInt(AdMonetizationManager::SESSION_COUNT_KEY), 1);
    EXPECT_FLOAT_EQ(AdMediationManager::GetCurrentAgeFromPref(), 9.0f);
    EXPECT_EQ(KVPlayerPref::GetString(TierWiseAdMonetizationConfig::FIRST_LAUNCH_KEY), firstLaunch);
    // Local 12:00 on 2026-03-10 in milliseconds.
    EXPECT_EQ(
        firstLaunch,
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                           (std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + 12h).time_since_epoch())
                           .count()));
}

TEST_F(AdShowTest, NoFillWalksTheOrderAndFailsOnce) {
    // The adapter now answers that it has no ad, so the manager moves on to FYBER, the last in the
    // order, and then gives up. The caller gets one failure for the whole walk, not one per
    // network.
    adapter->fill = false;
    Result r;
    AdMediationManager::ShowVideoAd("pvp_win", Into(r));
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.last.isRequestFailed);
    EXPECT_FALSE(r.last.isRequestSuccessfull);
    EXPECT_EQ(r.last.requestedSdk, AdSdk::FYBER);  // walked on to the unregistered one
    ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), 1);
    // The network receives its own key for the placement, mapped from "pvp_win" by
    // sdkPlacementKeys.
    EXPECT_EQ(adapter->calls.back().placement, "is_pvp");
    EXPECT_FALSE(AdMediationManager::HasCurrentRequest());
}

TEST_F(AdShowTest, RewardedSuccessCountsTowardsTheDayAndAsksForTheReward) {
    Result r;
    for (int i = 0; i < 2; ++i) {
        AdMediationManager::ShowVideoAd("pvp_win", Into(r));
        EXPECT_EQ(r.calls, i);  // the show is still running
        // The test speaks for the network here. Until this report the show stays open and the
        // caller has heard nothing.
        AdMediationManager::OnAdRequestSuccess("Gold", 5, false);
        EXPECT_EQ(r.calls, i + 1);
        EXPECT_TRUE(r.last.shouldReleaseReward);
        EXPECT_TRUE(r.last.isRequestSuccessfull);
        EXPECT_EQ(r.last.currency, "Gold");
        EXPECT_EQ(r.last.quantity, 5);
    }
    EXPECT_EQ(KVPlayerPref::GetInt("KV_AD_FREQUENCY_COUNT_FOR_DAYS_pvp_win"), 2);
    // A report with nothing running changes nothing.
    AdMediationManager::OnAdRequestSuccess("Gold", 5, false);
    // Late or repeated reports from a network find no open show, so they neither call back nor
    // raise the daily count of 2.
    AdMediationManager::OnAdRequestFailed();
    EXPECT_EQ(r.calls, 2);
    EXPECT_EQ(KVPlayerPref::GetInt("KV_AD_FREQUENCY_COUNT_FOR_DAYS_pvp_win"), 2);
    EXPECT_NE(KVPlayerPref::GetString(AdMonetizationManager::LAST_REWARDED_KEY).value_or(""), "");
}

TEST_F(AdShowTest, InterstitialsUseTheDefaultOrderAndRefusalsStillCallBackOnce) {
    Result r;
    // This placement is not in the document, so the default interstitial order applies and the
    // network receives the name as it is.
    AdMediationManager::ShowInterstitialAd("Some_Screen", Into(r));
    ASSERT_EQ(adapter->CountCalls("ShowInterstitialAds"), 1);
    EXPECT_EQ(adapter->calls.back().placement, "Some_Screen");
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    // An interstitial succeeds without a reward, unlike a rewarded video.
    EXPECT_FALSE(r.last.shouldReleaseReward);
    EXPECT_TRUE(r.last.isRequestSuccessfull);

    // Pacing: the session count (1) is not above 5.
    AdMediationConfig::Initialize(
        R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForInterstitialAds":["IRONSOURCE"],
                                      "adMonetizationKeys":{"interstitialDelayOnConsecutiveLaunch":5}})");
    Result refused;
    EXPECT_FALSE(AdMediationManager::IsInterstitialAdAvailable("main_menu"));
    // The pacing rule refuses the show before a network is asked, so the adapter still counts one
    // call, but the caller gets its failure.
    AdMediationManager::ShowInterstitialAd("main_menu", Into(refused));
    EXPECT_EQ(refused.calls, 1);
    EXPECT_TRUE(refused.last.isRequestFailed);
    EXPECT_EQ(adapter->CountCalls("ShowInterstitialAds"), 1);
}

TEST_F(AdShowTest, AShowCallsBackAtMostOnceAndANewShowTakesOverTheReports) {
    // No placement name: no network can be asked, and the caller (which may have paused the audio)
    // still hears back once.
    Result empty;
    AdMediationManager::ShowVideoAd("", Into(empty));
    EXPECT_EQ(empty.calls, 1);
    EXPECT_TRUE(empty.last.isRequestFailed);

    Result first, second;
    AdMediationManager::ShowVideoAd("pvp_win", Into(first));
    // One show can be open at a time. The second takes the place of the first, and the next report
    // goes to the second caller.
    AdMediationManager::ShowVideoAd("pvp_win", Into(second));
    EXPECT_EQ(first.calls, 0) << "a replaced show is dropped without a report";
    EXPECT_EQ(second.calls, 0);
    AdMediationManager::OnAdRequestSuccess("Gold", 1, false);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.last.isRequestSuccessfull);

    // The next run, before the document is read: the network is refused and the show still answers once.
    RestartGame();
    // The restart needs a new adapter. Without a document the manager does not hand it out, so it
    // is never asked to show anything.
    adapter = testsupport::RecordingAdSdk::Create(AdSdk::IRONSOURCE);
    EXPECT_EQ(AdMediationManager::GetSdkInstance("ironsource"), nullptr);
    Result unloaded;
    AdMediationManager::ShowVideoAd("pvp_win", Into(unloaded));
    EXPECT_EQ(unloaded.calls, 1);
    EXPECT_TRUE(unloaded.last.isRequestFailed);
    EXPECT_EQ(adapter->CountCalls("ShowVideoAd"), 0);
}

TEST_F(AdShowTest, AvailabilityAsksEligibleRegisteredAdaptersInOrder) {
    EXPECT_TRUE(AdMediationManager::IsVideoAdAvailable("pvp_win"));
    EXPECT_EQ(adapter->calls.back().method, "IsRewardVideoAvailable");
    EXPECT_EQ(adapter->calls.back().placement, "is_pvp");
    adapter->videoAvailable = false;
    EXPECT_FALSE(AdMediationManager::IsVideoAdAvailable("pvp_win"));
    // Made available again, so that the refusals that follow have their own causes: the empty
    // name, the unknown country and the editor.
    adapter->videoAvailable = true;
    EXPECT_FALSE(AdMediationManager::IsVideoAdAvailable(""));
    Country("India", "");  // country unknown: nobody is eligible
    EXPECT_FALSE(AdMediationManager::IsVideoAdAvailable("pvp_win"));
    Country("India", "IN");
    // The editor flag is shared by the whole process. EXPECT does not leave the test on failure,
    // so the line that resets the flag is reached either way.
    KVUtils::Diagnostics::Debug::SetIsEditor(true);
    EXPECT_FALSE(AdMediationManager::IsVideoAdAvailable("pvp_win"));
    KVUtils::Diagnostics::Debug::SetIsEditor(false);
    EXPECT_TRUE(AdMediationManager::IsVideoAdAvailable("pvp_win"));
}

TEST_F(AdShowTest, ANewDownloadReloadsTheDocumentAndKeepsTheAdapter) {
    WriteContent("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_ad_mediation_config.txt",
                 R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
                     "placements":[{"name":"store"}]})");
    engine::Resources::Clear();  // the new copy is read afresh
    auto before = AdMediationConfig::GetInstance();
    // The event fires for every downloaded file; one with another name must leave the document
    // alone.
    KVPlugins::GameBalancing::GameBalancingPlugin::OnFileDownloadComplete.Invoke("other.txt");
    EXPECT_EQ(AdMediationConfig::GetInstance(), before);
    KVPlugins::GameBalancing::GameBalancingPlugin::OnFileDownloadComplete.Invoke(
        "kv_ad_mediation_config.txt");
    auto after = AdMediationConfig::GetInstance();
    ASSERT_NE(after, before);
    EXPECT_NE(after->GetPlacementInfo("store"), nullptr);
    // The new document replaces the old one whole: a placement it lacks is gone.
    EXPECT_EQ(after->GetPlacementInfo("pvp_win"), nullptr);
    EXPECT_EQ(AdMediationManager::GetSdkInstance(AdSdk::IRONSOURCE), adapter);
    // Reloading must neither lose the adapter nor create a second one.
    EXPECT_EQ(engine::FindObjectsOfType<testsupport::RecordingAdSdk>(true).size(), 1u);
    // A placement of the new document without an order takes the default at its first request.
    EXPECT_TRUE(AdMediationManager::IsVideoAdAvailable("store"));
    // The default order was written into the placement by the request above, so the check has to
    // come after it.
    EXPECT_EQ(after->GetPlacementInfo("store")->sdkOrder, std::vector<std::string>{"IRONSOURCE"});
}

}  // namespace

namespace {

// Reads the real asset and not a test copy, so an edit to the shipped document that breaks
// parsing, these placements or these rules fails here.
TEST_F(AdMediationTest, TheShippedDocumentLoadsWithItsPlacements) {
    std::ifstream in(
        std::filesystem::path(HOVREN_ASSETS_DIR) /
        "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_ad_mediation_config.txt");
    // Stops at a missing file, which would otherwise look like a document that cannot be parsed.
    ASSERT_TRUE(in);
    AdMediationConfig::Initialize(std::string(std::istreambuf_iterator<char>(in), {}));
    auto config = AdMediationConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->GetPlacementInfo("main_menu"), nullptr);
    EXPECT_NE(config->GetPlacementInfo("pvp_win"), nullptr);
    EXPECT_TRUE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 20));
    // The country is still India, so the age of 12 is what turns the answer around.
    EXPECT_FALSE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 12));
    // The name has no part in the network rules. The code changes while the age stays at 20, so
    // the refusal comes from the country rules.
    Country("Somewhere", "KP");
    EXPECT_FALSE(AdMediationManager::IsSDkEnabled(AdSdk::IRONSOURCE, 20));
}

}  // namespace
