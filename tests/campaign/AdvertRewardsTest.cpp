/*
 * Follows a rewarded-video offer from rule to grant on the campaign map. A rule is handed to the
 * map directly or through its rewarder, the map turns it into popup texts and colours, and a click
 * claims the rules and may request a video. The ad adapter records that request, so a test ends
 * the video itself by calling a static AdMediationManager callback, and consumables reach the
 * profile after the success callback. Reward limits and the delegate instance are static, so the
 * fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "CampaignFixture.h"
#include "engagement/ADRewardPopup.h"
#include "engagement/AdMediationManager.h"
#include "engagement/KVAdMediationManager.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "menu/widgets/ColorManager.h"
#include "store/rewards/PVEConsumableReward.h"
#include "store/rewards/PVPConsumableReward.h"
#include "store/rewards/RewarderDelegate.h"
#include "support/RecordingAdSdk.h"

using namespace campaigntest;

namespace {

using KVPlugins::AdMediation::AdMediationManager;
using C = TypeInfoScript::ConsumableType;

/// The map with its campaign rewarder and the video delegate, over a rewarded-video adapter that records.
class AdvertTest : public CampaignTest {
protected:
    // The popups, scene fragments and ad adapter are set before OpenMap, because the map is opened
    // on the scene they describe. The two colours are fields of the opened map and can be set only
    // afterwards; pure red and pure blue make a mix-up visible.
    void SetUp() override {
        CampaignTest::SetUp();
        Popup("PVEADRewardPopUp", "ADRewardPopup", 0);
        Popup("PVPADRewardPopUp", "ADRewardPopup", 0);
        Popup("FreeRewardOkPopup", "PopUp", 0);
        m_mapExtra = R"(,"m_pveRewarder":{"ref":"PVERewarder","component":"Rewarder"})";
        m_mapChildrenExtra = R"({"name":"PVERewarder","components":[{"type":"Rewarder"}]},
            {"name":"Delegate","components":[{"type":"RewarderDelegate"}]},)";
        adapter = testsupport::RecordingAdSdk::CreateAsTheOnlyNetworkInIndia();
        PVEConsumableReward::limit = 2;
        PVEConsumableReward::resetHrs = 24;
        OpenMap();
        Map().ActiveConsumableColor = engine::Color(1, 0, 0, 1);
        Map().PassiveConsumableColor = engine::Color(0, 0, 1, 1);
    }
    // These statics outlive the fixture object. Left alone, the next test would start with this
    // one's delegate pointer, limit 2 and resetHrs 24.
    void TearDown() override {
        RewarderDelegate::instance = nullptr;
        PVEConsumableReward::limit = 0;
        PVEConsumableReward::resetHrs = 0;
        CampaignTest::TearDown();
    }
    // Callers vary the type, amount and placement. The rest is fixed: the rule belongs to mission
    // t1_p4 and accepts attempts 1 to 3, so a first attempt is already in range.
    static std::shared_ptr<PVEConsumableReward> R(const std::string& key, int amount = 2,
                                                  const std::string& where = "won") {
        auto rule = std::make_shared<PVEConsumableReward>();
        rule->active = true;
        rule->type = key;
        rule->amount = amount;
        rule->placement = where;
        rule->fightNo = "t1_p4";
        rule->minAttemp = 1;
        rule->maxAttemp = 3;
        return rule;
    }
    static int Amount(const std::shared_ptr<IReward>& rule) { return std::get<int>(rule->GetAmount()); }
    int Count(C t) { return gm->m_playerProfile->GetConsumableCount(t); }

    testsupport::RecordingAdSdk* adapter = nullptr;
};

TEST_F(AdvertTest, AnOfferOfSeveralRulesKeepsOneAtRandom) {
    const IReward::List three = {R("c_mg", 1), R("c_mg", 2), R("c_mg", 3)};
    std::map<int, int> kept;
    // With equal chances each amount is expected 300 / 3 = 100 times, with a standard deviation of
    // about 8.2. A fair draw therefore very rarely strays by 30, while a fixed pick gives 300, 0
    // and 0 and fails.
    for (int i = 0; i < 300; ++i) {
        Map().OnConsumableReward(three);
        ASSERT_EQ(Map().consumableRewards.size(), 1u);
        ++kept[Amount(Map().consumableRewards.front())];
    }
    for (int amount : {1, 2, 3}) EXPECT_NEAR(kept[amount], 100, 30) << amount;
    auto only = R("c_air");
    Map().OnConsumableReward({only});
    EXPECT_EQ(Map().consumableRewards.front(), only);
}

// The ring takes the passive colour for c_air and the active one for c_mg, and the placement
// selects the text key, such as key_con_wontitle for won. Both offers go to one map, so the second
// must overwrite the first.
TEST_F(AdvertTest, TheDialogTakesItsTextsAndColoursFromTheRule) {
    Map().OnConsumableReward({R("c_air", 1, "won")});
    EXPECT_EQ(Map().rewardRingColor, engine::Color(0, 0, 1, 1))
        << "an air strike is not among the active types";
    EXPECT_EQ(Map().rewardBGColor, ColorManager::GetColorForConusmableType(C::HA_AIRSTRIKE));
    EXPECT_EQ(Map().dgDescription, "key_consumable_airstrike_desc");
    EXPECT_EQ(Map().dgTitle, "key_con_wontitle");
    EXPECT_EQ(Map().dgRewardName, "key_consumable_HA_AIRSTRIKE");
    Map().OnConsumableReward({R("c_mg", 1, "lost")});
    EXPECT_EQ(Map().rewardRingColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Map().dgDescription, "key_consumable_aprounds_desc");
    EXPECT_EQ(Map().dgSubTitle, "key_con_lostsubtitle");
}

TEST_F(AdvertTest, AvailabilityOpensThePopupAndASecondSignalClosesIt) {
    Map().OnPVERewardAvaliabilty(true);
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"PVEADRewardPopUp(Clone)"}));
    Map().OnPVERewardAvaliabilty(true);
    Frames(2);
    EXPECT_TRUE(Service().popUpHistory.empty()) << "held: the second signal closes it";
    EXPECT_FALSE(Map().pverewardPopup);
    Map().OnPVPRewardAvaliabilty(false);
    EXPECT_TRUE(Service().popUpHistory.empty()) << "nothing held, nothing to close";
}

TEST_F(AdvertTest, TheRewarderOffersItsRuleAndAWatchedVideoGrantsItOnce) {
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "T1_P4";  // the rule's mission in another case
    gm->m_CurrentSelectedMission = mission;
    auto rule = R("c_mg", 2);
    auto& rewarder = *Map().m_pveRewarder;
    rewarder.rewards = {rule, R("retired", 5, "lost")};
    rewarder.Attempt("won");
    rewarder.TimelyUpdate(1.0);
    ASSERT_EQ(OpenCopies(), (std::vector<std::string>{"PVEADRewardPopUp(Clone)"}));
    ASSERT_EQ(Map().consumableRewards, IReward::List{rule}) << "only the deliverable rule is offered";

    auto* popup = engine::GameObject::Find("PVEADRewardPopUp(Clone)");
    // Claiming and granting are two steps: the click raises deliveryCount to 1 and requests the
    // video, and the success callback later adds the rule's amount of 2.
    popup->GetComponent<ADRewardPopup>()->OnWatchClick();
    EXPECT_EQ(rule->deliveryCount, 1) << "watching claims the rules";
    ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), 1);
    EXPECT_EQ(Count(C::LA_MGDAMAGE), 0) << "nothing before the video ends";
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    EXPECT_EQ(Count(C::LA_MGDAMAGE), 2);
    EXPECT_EQ(OpenCopies().back(), "FreeRewardOkPopup(Clone)");
}

// The expected counts run on across the cases, because both rules live through the loop. After
// Later the campaign and tier-range rules stand at 1 and 0; after Watch they stand at 2 and 1,
// with one video requested.
TEST_F(AdvertTest, TheShippedPopupsButtonsClaimWithTheirFlagsAndOnlyWatchingPlaysTheVideo) {
    // The tier-range rule counts a delivery only for a true flag; the campaign rule counts one either way.
    auto tierRange = std::make_shared<PVPConsumableReward>();
    tierRange->active = true;
    tierRange->isInited = true;
    auto campaign = R("c_mg", 2);
    Map().m_pveRewarder->rewards = {campaign, tierRange};
    struct Case {
        const char* button;
        int campaignDeliveries, tierRangeDeliveries, videos;
    } cases[] = {{"Later", 1, 0, 0}, {"Watch", 2, 1, 1}};
    // Copies of the shipped template, made before the content root goes back (which unloads it).
    std::vector<engine::GameObject*> popups;
    const std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // A template that fails to load leaves the list empty, and the size check below stops the test
    // before popups[i] is read.
    if (auto* shipped = engine::Resources::Load<engine::GameObject>("Prefabs/Campaign/PVEADRewardPopUp"))
        for (std::size_t i = 0; i < std::size(cases); ++i) popups.push_back(engine::Instantiate(shipped));
    engine::Resources::SetRoot(root);
    ASSERT_EQ(popups.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // A claim clears isInited, so it is set again for each case; otherwise the second button
        // would meet a round already ended.
        tierRange->isInited = true;
        auto* popup = popups[i];
        popup->transform()->Find(c.button)->gameObject()->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(campaign->deliveryCount, c.campaignDeliveries) << c.button;
        EXPECT_EQ(tierRange->deliveryCount, c.tierRangeDeliveries) << c.button;
        EXPECT_FALSE(tierRange->isInited) << c.button << ": the claim ends the tier-range round";
        EXPECT_EQ(adapter->CountCalls("ShowVideoAd"), c.videos) << c.button;
        engine::Object::DestroyImmediate(popup);
    }
}

// OnMissionEnd leaves an outcome that the next showing passes to the rewarder and uses up. The two
// rules differ in placement, so their attempt counts tell which outcome arrived: 1 and 0 after the
// win, 1 and 1 after the loss.
TEST_F(AdvertTest, TheMapReportsEachMissionOutcomeToItsRewarderOnceWhenItShows) {
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "t1_p4";
    gm->m_CurrentSelectedMission = mission;
    auto won = R("c_mg", 2, "won"), lost = R("c_air", 1, "lost");
    auto& map = Map();
    auto& rewarder = *map.m_pveRewarder;
    rewarder.rewards = {won, lost};
    // The map reports at the end of the frame it shows in, once the rewarders under it are built.
    auto show = [&] {
        // Hiding first makes the next call a real change from inactive to active, which counts as
        // a new showing.
        map.gameObject()->SetActive(false);
        map.gameObject()->SetActive(true);
        Frames(1);
    };
    show();
    EXPECT_EQ(won->attemptCount + lost->attemptCount, 0) << "no mission played yet";
    gm->OnMissionEnd(true);
    show();
    EXPECT_EQ(won->attemptCount, 1);
    EXPECT_EQ(lost->attemptCount, 0);
    show();
    EXPECT_EQ(won->attemptCount, 1) << "a second showing reports nothing";
    gm->OnMissionEnd(false);
    show();
    EXPECT_EQ(won->attemptCount, 1);
    EXPECT_EQ(lost->attemptCount, 1);
    // Both rules now have one attempt, inside their range of 1 to 3, so the last outcome is what
    // separates them.
    EXPECT_TRUE(lost->isDeliverable()) << "the lost mission's rule is offered";
    EXPECT_FALSE(won->isDeliverable()) << "the last outcome was a loss";
}

TEST_F(AdvertTest, ASkippedVideoGrantsNothing) {
    Map().OnConsumableReward({R("c_mg", 2)});
    Map().OnVideoClick();
    AdMediationManager::OnAdRequestFailedFinal();
    EXPECT_EQ(Count(C::LA_MGDAMAGE), 0);
}

}  // namespace

#include "store/rewards/InitializeFreeReward.h"

namespace {

// The picture is found by sprite name, the consumable type in lower case: HA_AIRSTRIKE gives
// ha_airstrike. The sprite of another type stands first in the list, so simply taking the first
// entry would fail.
TEST_F(AdvertTest, TheFreeRewardPopupShowsTheConsumablesPicture) {
    auto* popup = engine::GameObject::Create("FreeReward")->AddComponent<InitializeFreeReward>();
    popup->Icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    popup->background = engine::GameObject::Create("BG")->AddComponent<engine::Image>();
    // Starts hidden, so that the later check proves InitReward switches it on.
    popup->background->gameObject()->SetActive(false);
    popup->name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    auto other = engine::Sprite::Create(engine::Rect(0, 0, 8, 8));
    other->SetName("la_mgdamage");
    auto air = engine::Sprite::Create(engine::Rect(0, 0, 8, 8));
    air->SetName("ha_airstrike");
    UI().m_consumableImages = {other.get(), air.get()};
    popup->InitReward(R("c_air").get(), &UI());
    EXPECT_EQ(popup->Icon->sprite.get(), air.get());
    EXPECT_TRUE(popup->background->gameObject()->activeSelf());
    EXPECT_EQ(popup->name->text(), "key_consumable_HA_AIRSTRIKE");
}

}  // namespace
