/*
 * Drives PVPRewardDelivery in a small menu scene written as JSON, from a list of owed rewards
 * through the popup and its buttons to the player's wallet. Tests put entries into the
 * controller's shared `rewardBoxList` and step time with `Frames`, or hand items straight to
 * `OnClaim` to check the payout alone. Entries in the box before `Started` are picked up by the
 * start routine, which shows the first and leaves the next until the open popup closes. Outcomes
 * are read from the delivery's texts and flags, the wallet, the popup history, the log and the
 * recorded native events.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "backend/leagues/KSLeague.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/LeagueReward.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueEventPopup.h"
#include "pvp/PVPRewardDelivery.h"
#include "services/NativePlugins.h"
#include "store/EnergyLimitAlertPopup.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"
#include "support/EngineTest.h"
#include "support/SampleLeague.h"

namespace {

using Layer = KV_Async::KV_AsyncMultiplayer;
using RewardBox = std::vector<std::shared_ptr<LeagueReward>>;

// League starts and ends are computed from this fixed instant, in seconds, so what counts as
// expired does not depend on the day the tests run.
constexpr std::int64_t kDeliveryNow = 1'800'000'000;

// The PvP panel sits inside the map screen and both start inactive, so it becomes visible only
// when the two are switched on. The popup list names the prefabs the tests expect to open. The
// delivery object is a second root outside the Canvas and reaches the map through a path
// reference.
constexpr const char* kScene = R"json({"objects":[
  {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
    {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIHomeScreenPanel"},{"ref":"/Canvas/UGUIMapScreen"}]},
    {"type":"PopupController","m_Popups":[{"asset":"Prefabs/Menu/UIPVPLeagueEventReward"},
      {"asset":"Prefabs/Campaign/VaultLimitLowPopup"},{"asset":"Prefabs/Menu/EnergyLimitAlertPopup"}]},
    {"type":"UIManager"}],
   "children":[
    {"name":"UGUIHomeScreenPanel","active":false,"transform":{"type":"RectTransform"}},
    {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"},
     "components":[{"type":"MapScreen","m_templates":[{"ref":"/Canvas/UGUIMapScreen/UGUIPVPScreenPanel"}]}],
     "children":[{"name":"UGUIPVPScreenPanel","active":false,"transform":{"type":"RectTransform"}}]},
    {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]},
  {"name":"PVPRewardDelivery","components":[{"type":"PVPRewardDelivery",
    "mapObject":{"m_Object":{"ref":"/Canvas/UGUIMapScreen"}}}]}]})json";

/// The menu with the reward popup, the vault and energy warnings, a player who may see leagues and the sample
/// league current; the wall clock stands at `kDeliveryNow`.
class PVPRewardDeliveryTest : public testsupport::EngineTest {
protected:
    // The order matters: preferences, clock and static flags are set before the scene loads, so
    // its components start from known values. The player and the league are assigned after the
    // first frame, once the online layer's instance exists.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::Freeze(engine::WallClock::TimePoint(std::chrono::seconds(kDeliveryNow)));
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        KV_Async::KV_ServerLayer::SetIsEnabled(false);
        services::NativePlugins::Reset();
        PVPRewardDelivery::isnewleagustartshowed = false;
        Mainscript::OverrideBackKey = false;
        LocalizationManager::UpdateSources();
        // The compared texts are built from these entries: `Key_LeagueVP` gives the "VP" of "VP -
        // 60", and `key_you_ranked` the start of "You ranked - 150".
        LocalizationManager::Sources()[0]->ImportCSV(
            "Key,English\nKey_LeagueVP,VP\nkey_you_ranked,You ranked\nkey_over_message,Over\n"
            "key_event_begun,Begun\nkey_end_wish,Well done\nkey_SilverLeague,Commander\n");
        WriteContent("scenes/RewardMenu.json", kScene);
        engine::SceneManager::LoadScene("RewardMenu");
        gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
        profile = std::make_shared<PlayerProfile>();
        profile->PlayerData()->SetLevel(3);
        profile->PlayerData()->SetIsPvpFtueVisited(true);
        profile->m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";  // a vault of 1000
        gm->m_playerProfile = profile;
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        engine::GameObject::Create("KV_AsyncMultiplayer")->AddComponent<Layer>();
        Frames(1);
        ASSERT_NE(Layer::Instance(), nullptr);
        Layer::Instance()->player = std::make_shared<KV_Async::KV_Player>();
        // A league in the middle of its run: it began one day before the frozen clock and ends one
        // day after it, with 86,400 seconds left.
        ctl().currentleaguedata = std::make_shared<PVPLeagueData>(
            testsupport::SampleLeague(kDeliveryNow - 86'400, kDeliveryNow + 86'400, 86'400));
        // `Add` pushes through this pointer without a check, so the box has to exist even while it
        // holds nothing.
        ctl().rewardBoxList = std::make_shared<RewardBox>();
    }
    // The world is cleared before the real clock returns. The flags and preferences lie outside
    // the world, so they are reset by hand.
    void TearDown() override {
        engine::World::Reset();
        PVPRewardDelivery::isnewleagustartshowed = false;
        Mainscript::OverrideBackKey = false;
        engine::WallClock::UseSystem();
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    static AsyncController& ctl() { return AsyncController::Instance(); }
    static PVPRewardDelivery* delivery() { return PVPRewardDelivery::Get(); }
    /// Past the start routine's two seconds.
    void Started() { Frames(25, 0.1); }
    /// A completed sample league that ended `daysAgo` days ago, in which the player finished at `rank`.
    static std::shared_ptr<KV_Async::KV_LeagueRewardData> RankPrize(int rank, int daysAgo,
                                                                    const char* expiryDays = nullptr) {
        // With `daysAgo` 1 the league ends at 1,800,000,000 - 86,400 = 1,799,913,600 and begins
        // 86,400 seconds earlier.
        const std::int64_t end = kDeliveryNow - std::int64_t{daysAgo} * 86'400;
        auto json = testsupport::SampleLeagueJson(end - 86'400, end, 0);
        // The override goes into the JSON before it is parsed and is reached by position, so it
        // depends on the order of the sample's config list. With null the sample's own expiry
        // stays.
        if (expiryDays) json["config"][3]["config_data"][0]["RewardExpiryTimeInDays"] = expiryDays;
        Kestrune::KSLeague backend;
        backend.Update(json);
        auto league = std::make_shared<KV_Async::KV_League>();
        league->CopyFrom(backend);
        league->id = "done_" + std::to_string(rank) + "_" + std::to_string(daysAgo);
        auto you = std::make_shared<KV_Async::KV_GameScore>();
        you->rank = rank;
        you->delta = 3;
        auto data = std::make_shared<KV_Async::KV_LeagueRewardData>();
        data->league = league;
        data->you = you;
        return data;
    }
    static void Add(std::shared_ptr<LeagueReward> entry) { ctl().rewardBoxList->push_back(std::move(entry)); }
    // A rank entry carries the league and the player's score, with 0 victory points; a milestone
    // entry is the reverse, with null data and just its points.
    static std::shared_ptr<LeagueReward> Rank(std::shared_ptr<KV_Async::KV_LeagueRewardData> data) {
        return std::make_shared<LeagueReward>(PVPRewardDelivery::EventReward, std::move(data), 0);
    }
    static std::shared_ptr<LeagueReward> Milestone(int vp) {
        return std::make_shared<LeagueReward>(PVPRewardDelivery::MileStoneReward, nullptr, vp);
    }
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> names;
        for (const auto& p : PopupController::Instance()->popUpHistory)
            if (p) names.push_back(p->name());
        return names;
    }
    /// Presses a button of the open reward popup, as the player does.
    void Press(const std::string& name) {
        // A failed assertion returns from this helper alone and the calling test goes on, so the
        // message names the button.
        ASSERT_TRUE(delivery()->leaguePopup) << name;
        auto* t = delivery()->leaguePopup->transform()->Find(name);
        ASSERT_NE(t, nullptr) << name;
        t->gameObject()->GetComponent<engine::Button>()->Press();
        Frames(2);
    }
    static PVPRewardItem Item(PVPRewardType type, const std::string& key, int count) {
        PVPRewardItem item;
        item.SetItemType(type);
        item.SetItemKey(key);
        item.SetItemCount(count);
        return item;
    }
    // Pays out items without a popup. Cases run in turn rely on `OnClaim` to empty the delivery's
    // list: a balance of 400 plus 500 must give 900 even after two earlier claims of 500.
    void Claim(const std::vector<PVPRewardItem>& items) {
        for (const auto& i : items) {
            auto item = std::make_shared<PVPRewardItem>();
            item->SetItemType(i.ItemType());
            item->SetItemKey(i.ItemKey());
            item->SetItemCount(i.ItemCount());
            delivery()->rewards.push_back(item);
        }
        delivery()->OnClaim();
        Frames(1);
    }
    int Intel() const { return profile->Wallet()->IntelCurrency(); }
    std::vector<std::string> RewardEvents() const {
        std::vector<std::string> out;
        for (const auto& c : services::NativePlugins::Calls("_SendEvent"))
            if (c.args[0] == "PVP_Live_Event_Reward") out.push_back(c.args[1]);
        return out;
    }

    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> profile;
};

// A rank prize takes two presses to pay, `ClaimReward` and then `Claim`, while a milestone moves
// on to its claim stage by itself.
TEST_F(PVPRewardDeliveryTest, ARankPrizeThenAMilestoneShowInTurnEachGrantingOnce) {
    auto prize = RankPrize(150, 1);  // band 100-999: 2000 grind
    Add(Rank(prize));
    Add(Milestone(60));  // the first milestone: 300 intel
    const int grind = profile->Wallet()->GrindCurrency();
    Started();
    ASSERT_TRUE(delivery()->leaguePopup);
    EXPECT_TRUE(prize->bIsRewarded);
    EXPECT_EQ(delivery()->dialogTitle, "Spring");
    EXPECT_EQ(delivery()->headerMessage, "Over");
    EXPECT_EQ(delivery()->bodyTitle, "You ranked - 150");
    EXPECT_TRUE(delivery()->showClaimReward);
    EXPECT_EQ(ctl().rewardBoxList->size(), 1u) << "the milestone waits for the prize popup";

    Press("ClaimReward");
    EXPECT_TRUE(delivery()->showClaim);
    EXPECT_EQ(delivery()->bodyTrailer, "Top 999");
    Press("Claim");
    Press("Claim");
    EXPECT_EQ(profile->Wallet()->GrindCurrency(), grind + 2000) << "a second press grants nothing";
    // A rank prize must not advance the milestone index, or the first milestone would count as
    // given before it was shown.
    EXPECT_EQ(PVPLeagueData::GetLastGivenMileStoneRewardVPindex(), 0);

    Press("Done");
    ASSERT_TRUE(delivery()->leaguePopup) << "the milestone follows the prize's close";
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    EXPECT_EQ(delivery()->startMessage, "VP - 60");
    EXPECT_EQ(PVPLeagueData::GetLastGivenMileStoneRewardVPindex(), 1) << "stored when its popup shows";
    // Twelve frames of 0.1 make 1.2 seconds, enough for the milestone popup to reach its claim
    // stage.
    Frames(12, 0.1);
    EXPECT_TRUE(delivery()->showClaim);
    EXPECT_EQ(delivery()->bodyTrailer, "First steps");
    Press("Claim");
    Press("Claim");
    EXPECT_EQ(Intel(), 300);
    EXPECT_TRUE(ctl().rewardBoxList->empty());

    const auto events = RewardEvents();
    // Four claim presses lead to two events, so a repeated press reports no reward either.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].substr(0, events[0].find(";Sink")),
              "Spring_LEAGUE_EVENT_SILVER_LEAGUE;Rank;Currency;Top 999;2000;Rank_Detail;3;;;-1");
    EXPECT_EQ(events[1].substr(0, events[1].find(";Milestone_Detail")),
              "Spring_LEAGUE_EVENT_SILVER_LEAGUE;Milestone;Currency;First steps;300");
}

// The closing popup stays active for a while beside its successor, so both have a live `Claim`
// button. A press counts only when it comes from the popup the delivery currently shows.
TEST_F(PVPRewardDeliveryTest, TheClaimOfAPopupSlidingOutPaysNothingOfTheOneAfterIt) {
    Add(Rank(RankPrize(150, 1)));
    Add(Milestone(60));
    Started();
    const engine::Ref<PVPLeagueEventPopup> prizePopup = delivery()->leaguePopup;
    ASSERT_TRUE(prizePopup);
    Press("Done");
    ASSERT_TRUE(delivery()->leaguePopup);
    ASSERT_NE(delivery()->leaguePopup.get(), prizePopup.get()) << "the milestone is shown";
    ASSERT_TRUE(prizePopup && prizePopup->gameObject()->activeInHierarchy()) << "still sliding out";

    // Pressed directly, since `Press` would look in the popup now shown and reach the other
    // button.
    prizePopup->transform()->Find("Claim")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Intel(), 0) << "the milestone's intel belongs to its own popup";
    EXPECT_TRUE(Logged("Claim of a popup no longer shown is ignored"));
    Press("Claim");
    Press("Claim");
    EXPECT_EQ(Intel(), 300);
}

// The sample's own limit lies between 29 and 31 days: the older prize expires, but the same age
// passes once the limit is 40. Rank 5000 has a prize and rank 1000 has none, so a gap between
// bands must not be filled from a neighbour.
TEST_F(PVPRewardDeliveryTest, AnExpiredOrUnrankedPrizeShowsNothingAndIsMarkedRewarded) {
    struct Case {
        int rank, daysAgo;
        const char* expiryDays;
        bool shown, expired;
    };
    for (const Case& c : {Case{10, 31, nullptr, false, true}, Case{10, 29, nullptr, true, false},
                          Case{10, 31, "40", true, false}, Case{5000, 1, nullptr, true, false},
                          Case{1000, 1, nullptr, false, false}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.daysAgo));
        auto prize = RankPrize(c.rank, c.daysAgo, c.expiryDays);
        // The log keeps growing over the cases, so the difference is compared: one new line for an
        // expired prize, none for an unranked one.
        const int before = CountLogged("Reward Expired");
        delivery()->ProcessReward(prize);
        Frames(1);
        EXPECT_TRUE(prize->bIsRewarded) << "not offered again";
        EXPECT_EQ(static_cast<bool>(delivery()->leaguePopup), c.shown);
        EXPECT_EQ(CountLogged("Reward Expired") - before, c.expired ? 1 : 0);
        // Takes the popup away; otherwise a shown case would make the following one look shown
        // too.
        delivery()->ClearDialog();
        Frames(1);
    }
}

// The capacity is 1000. From 900, a claim of 500 pays 100 and loses 400. A balance of 1200,
// already above it, is not cut, and the claimed 100 is lost whole. Without a base visit the payout
// is the same but silent.
TEST_F(PVPRewardDeliveryTest, IntelPastTheVaultPaysUpToItsCapacityAndWarnsOnlyAfterABaseVisit) {
    struct Case {
        int intel, claim;
        bool visited;
        int after;
        int lost;  // -1: no warning
    };
    // 500 + 500 reaches the capacity exactly: all of it is paid, and the warning that the vault is full tells
    // of nothing lost.
    for (const Case& c :
         {Case{900, 500, true, 1000, 400}, Case{900, 500, false, 1000, -1}, Case{400, 500, true, 900, -1},
          Case{500, 500, true, 1000, 0}, Case{1200, 100, true, 1200, 100}}) {
        SCOPED_TRACE(std::to_string(c.intel) + "+" + std::to_string(c.claim));
        profile->Wallet()->m_intelCurrency = c.intel;
        profile->PlayerData()->SetIsBaseVisited(c.visited);
        Claim({Item(PVPRewardType::Currency, "INTEL", c.claim)});
        EXPECT_EQ(Intel(), c.after);
        ASSERT_EQ(OpenPopups().size(), c.lost < 0 ? 0u : 1u);
        if (c.lost >= 0) {
            auto* text = PopupController::Instance()->popUpHistory.back()->transform()->Find("IntelToLose");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(c.lost));
            PopupController::Instance()->DeactivatePopup();
            Frames(1);
        }
    }
}

// From 89, 10 more reach 99 exactly and no alert opens, unlike the vault, which warns when exactly
// full. From 95 the sum is 105, so 99 are kept and the alert names the other 6.
TEST_F(PVPRewardDeliveryTest, StockedEnergyPast99WarnsWithTheOverflow) {
    auto* energy = gm->EnergySystem();
    // The warned case comes last: its alert is left open and would be counted in a later pass.
    for (auto [stocked, warned] : {std::pair{89, false}, std::pair{95, true}}) {
        energy->m_PlayerStockedEnergy = stocked;
        Claim({Item(PVPRewardType::Energy, "ENERGY", 10)});
        EXPECT_EQ(energy->StockedPlayerEnergy(), 99);
        ASSERT_EQ(OpenPopups().size(), warned ? 1u : 0u);
        if (warned) {
            auto* alert =
                PopupController::Instance()->popUpHistory.back()->GetComponent<EnergyLimitAlertPopup>();
            ASSERT_NE(alert, nullptr);
            ASSERT_TRUE(alert->energytext);
            EXPECT_EQ(alert->energytext->text(), "<size=100>6</size> Energy");
        }
    }
}

// The payable item stands last, behind four that cannot be granted, so its 50 arrive only if the
// loop carries on after each failure.
TEST_F(PVPRewardDeliveryTest, UnknownKeysAreLoggedAndTheOtherItemsStillGranted) {
    const int premium = profile->Wallet()->PremiumCurrecny();
    Claim({Item(PVPRewardType::Weapon, "NO_SUCH_WEAPON", 1), Item(PVPRewardType::Currency, "GOLD", 5),
           Item(PVPRewardType::Consumable, "NO_SUCH_CONSUMABLE", 2),
           Item(PVPRewardType::League, "GOLD_LEAGUE", 1), Item(PVPRewardType::Currency, "PREMIUM", 50)});
    EXPECT_EQ(profile->Wallet()->PremiumCurrecny(), premium + 50);
    EXPECT_EQ(CountLogged("NO_SUCH_WEAPON"), 1);
    EXPECT_EQ(CountLogged("no currency named GOLD"), 1);
    EXPECT_EQ(CountLogged("NO_SUCH_CONSUMABLE"), 1);
    EXPECT_EQ(CountLogged("LEAGUE REWARD"), 1);
}

// The same score comes in twice. With no time left the box stays empty, and with 100 seconds left
// one entry is added, so the size after both passes is 1.
TEST_F(PVPRewardDeliveryTest, AMilestoneIsBoxedOnlyWhileTheLeagueHasTimeLeft) {
    auto entry = std::make_shared<KV_Async::KV_GameScore>();
    entry->score = 60.7;
    for (double left : {0.0, 100.0}) {
        ctl().currentleaguedata->currentSelectedleague->timeRemaining = left;
        ctl().OnGetMyGameScoreSuccessEvent(entry, AsyncController::MilestoneTag);
    }
    ASSERT_EQ(ctl().rewardBoxList->size(), 1u);
    // The score 60.7 is cut to whole points, not rounded up to 61.
    EXPECT_EQ(ctl().rewardBoxList->front()->victoryPoints, 60);
    EXPECT_EQ(PVPLeagueData::GetMileStoneRewardVP(), 60);
}

// The static flag being true means that a league start still waits to be shown; showing it sets
// the flag to false, and a further event then shows nothing.
TEST_F(PVPRewardDeliveryTest, ANewLeagueShowsItsStartOnceAndAfterAClaimTheStartOfOneChosenMeanwhile) {
    Started();
    EXPECT_FALSE(delivery()->leaguePopup);
    // Finding nothing to deliver, the routine leaves a callback with the controller. Calling it
    // later, once the box has an entry, starts the delivery again.
    ASSERT_TRUE(ctl().processReward) << "an empty box waits for the controller";
    PVPRewardDelivery::isnewleagustartshowed = true;
    ctl().newLeaguestarted();
    ASSERT_TRUE(delivery()->leaguePopup);
    EXPECT_EQ(delivery()->startMessage, "Begun");
    EXPECT_FALSE(PVPRewardDelivery::isnewleagustartshowed);
    Frames(12, 0.1);
    EXPECT_TRUE(delivery()->showStartOptions);
    ctl().newLeaguestarted();
    Press("Later");
    EXPECT_FALSE(delivery()->leaguePopup) << "shown once";

    // A milestone popup is open when a league is chosen: its start waits for the claim.
    Add(Milestone(60));
    ctl().processReward();
    Frames(12, 0.1);
    ASSERT_TRUE(delivery()->leaguePopup);
    EXPECT_TRUE(delivery()->showClaim);
    PVPRewardDelivery::isnewleagustartshowed = true;
    ctl().newLeaguestarted();
    EXPECT_TRUE(delivery()->showClaim) << "the milestone stays";
    // One press both pays the milestone and lets the waiting league start take the popup's place.
    Press("Claim");
    EXPECT_EQ(Intel(), 300);
    ASSERT_TRUE(delivery()->leaguePopup);
    EXPECT_EQ(delivery()->dialogBody, "Commander");
    EXPECT_EQ(delivery()->startMessage, "Begun");
    EXPECT_FALSE(PVPRewardDelivery::isnewleagustartshowed);
    EXPECT_EQ(OpenPopups().size(), 1u);
}

// The box is empty, so `Sample` is what puts up the popup with the button. `activeInHierarchy`
// needs the map screen active as well as the panel inside it, so one check covers both.
TEST_F(PVPRewardDeliveryTest, GoingToTheEventOpensThePvpPanelOfTheMap) {
    Started();
    delivery()->Sample();
    Press("GoToEvent");
    Frames(4, 0.1);
    auto* panel = engine::GameObject::Find("UGUIPVPScreenPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
