/*
 * Exercises the mission briefing from layout to launch: take-off or consumable loadout, grind
 * cooldowns and their price, trial missions and the weapon-slot widgets. A test first arranges the
 * profile, tier data, game variables and scene fragments, then opens the map, then opens a
 * briefing on a mission, because each step reads what the earlier ones left. Results are read back
 * from the profile, the timer service, the saved next level and the visibility of scene objects.
 * The derived fixtures add owned aircraft or widgets to the same base sequence.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "arsenal/MiniLoadOutScreen.h"
#include "core/persistence/DataSaveUtility.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/PipController.h"
#include "plugins/PluginsManager.h"
#include "store/CurrencyContainer.h"

using namespace campaigntest;

namespace {

/// The map shown, the player owning la_1 (equipped) and ha_1, and a briefing opened on a mission.
class LaunchTest : public CampaignTest {
protected:
    // Gives the player one aircraft for each altitude, so that a mission of either kind has
    // something equipped. Both keys must exist in the vehicle catalogue, since the lookup result
    // is dereferenced unchecked.
    void Own() {
        auto& profile = *gm->m_playerProfile;
        auto& wh = *gm->m_dataWarehouse;
        for (const char* v : {"la_1", "ha_1"})
            profile.AddVehicleToInventory(*wh.m_vehicleDataManager.GetVehicleForKey(v));
        profile.SetEquippedVehicleLA("la_1");
        profile.SetEquippedVehicleHA("ha_1");
    }
    // The mission is selected before the screen change, because the briefing lays itself out for
    // the current selection. OpenMap must have run, or there is no MapScreen to call. Further
    // calls on the same map reuse the briefing with the state it kept, which the aircraft-index
    // test depends on.
    CampaignDetailsScreen& OpenBrief(const std::string& key) {
        gm->m_CurrentSelectedMission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(key);
        engine::FindObjectOfType<MapScreen>()->GoTo(MenuScreenNames::CampaignDetailsScreen);
        Frames(2);
        return *Brief();
    }
    std::string NextLevel() { return DataSaveUtility::Instance().GetString("NextLevelToLoad", ""); }
    // Game variables are held statically, so prices set by one test would otherwise carry over
    // into the next.
    void TearDown() override {
        PluginsManager::SetGameVariables({});
        CampaignTest::TearDown();
    }
};

// The player owns no consumable here, yet the launch goes to the loadout instead of taking off.
// The last used vehicle type is already stored at that point, before any take-off.
TEST_F(LaunchTest, AfterTheTutorialLaunchAlwaysOpensTheConsumableLoadout) {
    Own();
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Launch"));
    brief.EnterGamePlay();
    Frames(2);
    EXPECT_TRUE(Shown("/Canvas/UGUIConsumables")) << "no consumable owned, still the loadout";
    EXPECT_FALSE(brief.m_TakingOff);
    EXPECT_EQ(gm->m_playerProfile->LastUsedVehicleType(), eVehicleType::LOWALITITUDE);
}

TEST_F(LaunchTest, EarlyInTheTutorialLaunchTakesOffAtOnceWithoutAConsumable) {
    Own();
    Tutorial(409);
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    brief.EnterGamePlay();
    Frames(2);
    EXPECT_TRUE(brief.m_TakingOff);
    EXPECT_FALSE(Shown("/Canvas/UGUIConsumables"));
    EXPECT_EQ(engine::FindObjectOfType<CinematicController>()->m_LastPlayedClip,
              CinematicController::ClipID::TAKEOFF);
    // 70 frames of 1/60 s make about 1.17 s, enough for the take-off clip to end and its end event
    // to load the level.
    Frames(70, 1.0 / 60);
    EXPECT_EQ(NextLevel(), "Level_ftue_1") << "the clip's end loads the level";
}

// EnterGamePlay shows the cinematic object for the first time, and its clips are loaded after
// that. The play request has to be held until then, so the clip is not yet the last played one
// right after the call and is two frames later.
TEST_F(LaunchTest, TheTakeOffWaitsUntilThePlayerHasLoadedItsClips) {
    Own();
    Tutorial(409);
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    auto* cinematic = engine::FindObjectOfType<CinematicController>(true);
    ASSERT_FALSE(cinematic->ClipsLoaded) << "its object is first shown at launch";
    brief.EnterGamePlay();
    EXPECT_NE(cinematic->m_LastPlayedClip, CinematicController::ClipID::TAKEOFF);
    Frames(2);
    EXPECT_TRUE(cinematic->ClipsLoaded);
    EXPECT_EQ(cinematic->m_LastPlayedClip, CinematicController::ClipID::TAKEOFF);
}

// The launch went to the loadout, so this briefing has no take-off of its own to finish. The end
// event is a shared list that reaches the briefing all the same, and without that distinction two
// screens would load a level for one clip.
TEST_F(LaunchTest, TheEndOfATakeOffTheBriefingDidNotStartLoadsNothing) {
    Own();
    OpenMap();
    OpenBrief("ftue_1").EnterGamePlay();
    Frames(2);
    ASSERT_TRUE(Shown("/Canvas/UGUIConsumables"));
    CinematicController::CinematicEndEventList.Raise(CinematicController::ClipID::TAKEOFF);
    EXPECT_EQ(NextLevel(), "") << "the consumable loadout loads the level of its own take-off";
}

// LA_MGDAMAGE fits the low-altitude aircraft of ftue_1. Owning one is the sole difference from the
// early-tutorial case that takes off at once.
TEST_F(LaunchTest, EarlyInTheTutorialAConsumableOfTheClassOpensTheLoadout) {
    Own();
    gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::LA_MGDAMAGE, 1);
    Tutorial(409);
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    brief.EnterGamePlay();
    Frames(2);
    EXPECT_TRUE(Shown("/Canvas/UGUIConsumables"));
    EXPECT_FALSE(brief.m_TakingOff);
}

// The level normally loads when the clip ends. Without a clip no end event would come, so the
// launch must load the level itself or the player would be stuck.
TEST_F(LaunchTest, AMissingTakeOffClipLoadsTheLevelAtOnce) {
    Own();
    Tutorial(409);
    m_cinematicExtra = "";
    OpenMap();
    OpenBrief("ftue_2").EnterGamePlay();
    Frames(2);
    EXPECT_EQ(NextLevel(), "Level_ftue_2");
    EXPECT_TRUE(Logged("take-off clip missing"));
}

// A cooldown of no length has no timer whose expiry could give the plays back. The launch does it
// instead: tier 2 goes from 0 low-altitude plays, which locks the briefing, to 5.
TEST_F(LaunchTest, ACooldownOfNoLengthRestoresThePlaysAtLaunch) {
    Own();
    Tier(2, 1)->m_grindLoopsLA = 0;
    gm->m_currentSeledtedTier = 2;
    OpenMap();
    auto& brief = OpenBrief("t2_g1");
    EXPECT_TRUE(brief.m_isMissionTimeLocked) << "no plays left: locked";
    brief.EnterGamePlay();
    EXPECT_EQ(gm->m_playerProfile->GetTierDataOfPlayer(2)->m_grindLoopsLA, 5);
}

// The first launch starts 600 s. Five frames of 1 s leave 595, and the second launch must keep
// that end; a restart would show 600 again, outside the tolerance of 1.
TEST_F(LaunchTest, AGrindLaunchStartsTheCooldownOnceAndItKeepsItsEnd) {
    Own();
    OpenMap();
    auto& brief = OpenBrief("t1_ga1");
    brief.EnterGamePlay();
    const std::string key = *UIManager::GetGrindTimerKey(1, eVehicleType::LOWALITITUDE);
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(key), 600, 1);
    Frames(5, 1.0);
    brief.EnterGamePlay();
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(key), 595, 1) << "a running cooldown is not restarted";
}

// Two tiers have data here, and the one to refill must come from the selected mission, not from
// the timer service's latest key. Tier 1 goes from 0 to 3 plays and tier 2 keeps its 1, while the
// wallet pays 25 - 10 = 15.
TEST_F(LaunchTest, BuyingOffTheCooldownRestoresTheSelectedTiersPlays) {
    Own();
    Tier(1, 1)->m_grindLoopsLA = 0;
    Tier(2, 1)->m_grindLoopsLA = 1;
    gm->m_playerProfile->Wallet()->SetPremiumCurrecny(25);
    // The timer service last touched a countdown of tier 2.
    timers->RegisterTimeEvent(
        *UIManager::GetGrindTimerKey(2, eVehicleType::LOWALITITUDE), [] {}, TimerManager::eUnitType::SECONDS,
        100, false);
    timers->RemoveTimerForKey(*UIManager::GetGrindTimerKey(2, eVehicleType::LOWALITITUDE));
    timers->RegisterTimeEvent(
        *UIManager::GetGrindTimerKey(1, eVehicleType::LOWALITITUDE), [] {}, TimerManager::eUnitType::SECONDS,
        100, false);
    OpenMap();
    auto& brief = OpenBrief("t1_ga2");
    ASSERT_TRUE(brief.m_isMissionTimeLocked);
    brief.UnlockGrindByCurrency();
    EXPECT_EQ(gm->m_playerProfile->GetTierDataOfPlayer(1)->m_grindLoopsLA, 3);
    EXPECT_EQ(gm->m_playerProfile->GetTierDataOfPlayer(2)->m_grindLoopsLA, 1) << "another tier is left alone";
    EXPECT_EQ(gm->m_playerProfile->Wallet()->PremiumCurrecny(), 15);
    EXPECT_FALSE(timers->IsKeyExist(*UIManager::GetGrindTimerKey(1, eVehicleType::LOWALITITUDE)));
    EXPECT_FALSE(brief.m_isMissionTimeLocked) << "laid out again, playable";
}

TEST_F(LaunchTest, BuyingOffACooldownChargesThePriceOfItsAltitude) {
    // The two prices apart, so that one altitude charged the other's price shows.
    PluginsManager::SetGameVariables({{"HA_Grind_Mission_Cost", "7"}, {"LA_Grind_Mission_Cost", "13"}});
    struct Case {
        const char* mission;
        eVehicleType altitude;
        int price;
    };
    const Case cases[] = {{"t1_ga2", eVehicleType::LOWALITITUDE, 13},
                          {"t1_gh1", eVehicleType::HIGHALTITUDE, 7}};
    Own();
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        const bool high = c.altitude == eVehicleType::HIGHALTITUDE;
        // Only the mission's own altitude is out of plays; the other holds 1, so a refill of the
        // wrong one shows. The low mission leaves 25 - 13 = 12 premium and 3 low plays, the high
        // one 25 - 7 = 18 and 2 high plays.
        auto tier = Tier(1, 1);
        tier->m_grindLoopsLA = high ? 1 : 0;
        tier->m_grindLoopsHA = high ? 0 : 1;
        gm->m_playerProfile->Wallet()->SetPremiumCurrecny(25);
        auto& brief = OpenBrief(c.mission);
        ASSERT_TRUE(brief.m_isMissionTimeLocked);
        brief.UnlockGrindByCurrency();
        EXPECT_EQ(gm->m_playerProfile->Wallet()->PremiumCurrecny(), 25 - c.price);
        EXPECT_EQ(tier->m_grindLoopsLA, high ? 1 : 3);
        EXPECT_EQ(tier->m_grindLoopsHA, high ? 2 : 1) << "only the plays of the mission's altitude";
        EXPECT_FALSE(brief.m_isMissionTimeLocked);
    }
}

// Starting from 3 low and 2 high plays, a won low mission leaves 2 and 2, and a won high mission
// leaves 3 and 1. The unequal starting values keep the two counters from being confused.
TEST_F(LaunchTest, AWonGrindMissionUsesOnePlayOfItsOwnAltitude) {
    struct Case {
        const char* mission;
        bool high;
    };
    Own();
    for (const Case& c : {Case{"t1_ga1", false}, Case{"t1_gh1", true}}) {
        SCOPED_TRACE(c.mission);
        OpenMap();
        auto tier = Tier(1, 1);
        tier->m_grindLoopsLA = 3;
        tier->m_grindLoopsHA = 2;
        OpenBrief(c.mission).EnterGamePlay();
        gm->OnMissionEnd(true);
        EXPECT_EQ(tier->m_grindLoopsLA, c.high ? 3 : 2);
        EXPECT_EQ(tier->m_grindLoopsHA, c.high ? 1 : 2);
        EXPECT_EQ(c.high ? tier->m_lastPlayerGrindHA : tier->m_lastPlayerGrindLA, c.mission);
    }
}

/// A grind briefing on a fresh menu scene, whose first layout runs before its first frame reads the
/// game variables: the prices shown by that layout and by a later one, each what the unlock charges.
struct GrindPrice {
    std::string mission;
    std::map<std::string, std::string> variables;
    int firstShown, laterShown;
};

class GrindPriceTest : public LaunchTest, public ::testing::WithParamInterface<GrindPrice> {
protected:
    // Adds the price widget to the briefing before any map is opened. The first fragment continues
    // an existing object and so begins with a comma; the second precedes other children and so
    // ends with one. The ref names must match the names of the children, or the widget is not
    // found.
    void SetUp() override {
        LaunchTest::SetUp();
        m_briefExtra =
            R"(,"m_grindMissionUnlockContainer":{"ref":"GrindPrice","component":"CurrencyContainer"})";
        m_briefChildrenExtra = R"({"name":"GrindPrice","transform":{"type":"RectTransform"},"components":[
            {"type":"CurrencyContainer","m_PremiumCurrencyValue":{"ref":"Premium","component":"Text"}}],
           "children":[{"name":"Premium","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]},)";
    }
};

// Whatever the widget shows at a layout is what the unlock after it must charge. For t1_ga2 with
// variables the wallet goes 100 - 10 = 90, then 90 - 40 = 50; for t1_gh1 it ends at 90 - 25 = 65.
TEST_P(GrindPriceTest, TheUnlockChargesThePriceTheWidgetShows) {
    const auto& c = GetParam();
    PluginsManager::SetGameVariables(c.variables);
    Own();
    auto locked = [&] {
        Tier(1, 1)->m_grindLoopsLA = 0;
        Tier(1, 1)->m_grindLoopsHA = 0;
    };
    locked();
    auto& wallet = *gm->m_playerProfile->Wallet();
    OpenMap();
    auto& brief = OpenBrief(c.mission);
    ASSERT_TRUE(brief.m_isMissionTimeLocked);
    ASSERT_TRUE(brief.m_grindMissionUnlockContainer);
    EXPECT_EQ(brief.m_grindMissionUnlockContainer->GetCurrencyItem().value, c.firstShown);
    wallet.SetPremiumCurrecny(100);
    brief.UnlockGrindByCurrency();
    EXPECT_EQ(wallet.PremiumCurrecny(), 100 - c.firstShown) << "the first layout's price";
    // The unlock has just refilled the plays, so they are emptied again; otherwise the next layout
    // would find the mission playable and there would be nothing to buy off.
    locked();
    brief.SetAllUIInfo();
    EXPECT_EQ(brief.m_grindMissionUnlockContainer->GetCurrencyItem().value, c.laterShown);
    brief.UnlockGrindByCurrency();
    EXPECT_EQ(wallet.PremiumCurrecny(), 100 - c.firstShown - c.laterShown) << "a later layout's price";
}

// Both costs differ from each other and from the 10 of the first layout, so each shown price
// points to one source.
const std::map<std::string, std::string> kGrindCosts = {{"HA_Grind_Mission_Cost", "25"},
                                                        {"LA_Grind_Mission_Cost", "40"}};
INSTANTIATE_TEST_SUITE_P(Altitudes, GrindPriceTest,
                         ::testing::Values(GrindPrice{"t1_ga2", {}, 10, 10},
                                           GrindPrice{"t1_ga2", kGrindCosts, 10, 40},
                                           GrindPrice{"t1_gh1", kGrindCosts, 10, 25}),
                         [](const ::testing::TestParamInfo<GrindPrice>& info) {
                             // Yields names such as t1_ga2_Defaults and t1_gh1_Variables.
                             // GoogleTest needs them unique, so a further row with the same
                             // mission and another non-empty variable set would clash.
                             return info.param.mission +
                                    (info.param.variables.empty() ? "_Defaults" : "_Variables");
                         });

// The wallet keeps the fixture's starting balance, which must stay below the price for this test
// to mean anything.
TEST_F(LaunchTest, BuyingOffWithoutEnoughPremiumChangesNothing) {
    Own();
    Tier(1, 1)->m_grindLoopsLA = 0;
    OpenMap();
    auto& brief = OpenBrief("t1_ga2");
    brief.UnlockGrindByCurrency();
    EXPECT_EQ(gm->m_playerProfile->GetTierDataOfPlayer(1)->m_grindLoopsLA, 0);
    EXPECT_TRUE(brief.m_isMissionTimeLocked);
}

// The list holds aircraft of the required type whether owned or not: la_2 is in it though the
// player lacks it. Argument 0 steps forward, from index 0 to 1, and then stops at the end of two
// entries. The high-altitude list has one entry, so the kept index 1 is out of range and must
// become 0 before it is used.
TEST_F(LaunchTest, TheKeptAircraftIndexFallsBackToTheFirstOfAShorterList) {
    Own();
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    ASSERT_EQ(brief.m_AllVehiclesForReqVehicleType.size(), 2u);
    brief.IncrementDecrementIndex(0);
    EXPECT_EQ(brief.ChosenVehicle()->m_key, "la_2");
    brief.IncrementDecrementIndex(0);
    EXPECT_EQ(brief.m_currentIndexOfAllVehicles, 1) << "at the end the arrow changes nothing";
    auto& again = OpenBrief("t2_p1");
    EXPECT_EQ(again.ChosenVehicle()->m_key, "ha_1") << "index 1 lies beyond the one high-altitude aircraft";
    EXPECT_EQ(again.m_currentIndexOfAllVehicles, 0);
}

// Slot 0 is the rocket slot. With nothing equipped there, the shared UI selection falls to rk_1
// for the equipped la_1, and the loadout is told which screen opened it.
TEST_F(LaunchTest, AnEmptyWeaponSlotOpensTheLoadoutOnTheFirstCatalogueWeapon) {
    Own();
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    auto* loadout = engine::GameObject::Create("LoadoutStandIn");
    loadout->SetActive(false);
    UI().m_miniLoadOutScreenRef = loadout->AddComponent<MiniLoadOutScreen>();
    brief.GotoMiniLoadOut(0);
    Frames(3);
    EXPECT_EQ(UI().m_miniLoadOutScreenRef->m_miniLoadOutOpenedVia, "UGUICampaignDetailsMissionBreif");
    EXPECT_EQ(UI().m_WeaponGrpSelected, TypeInfoScript::WeaponGroup::Rocket);
    EXPECT_EQ(UI().m_selectedKey, "rk_1");
    EXPECT_EQ(UI().m_selectedVehicle, "la_1");
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/MiniLoadOut"));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
}

}  // namespace

namespace {

class TrialTest : public LaunchTest {
protected:
    // la_2 is owned but la_1 stays equipped, so a launch that changes the equipped aircraft can be
    // told from one that does not.
    void OwnBoth() {
        Own();
        gm->m_playerProfile->AddVehicleToInventory(
            *gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey("la_2"));
    }
    // Returns the catalogue's own mission object, so edits through it reach the briefing. They
    // have to be made before OpenBrief lays the mission out.
    std::shared_ptr<MissionData> Trial() {
        return gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey("t1_tbb");
    }
    const char* kBrief = "/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/";
    bool On(const std::string& child) { return Shown((std::string(kBrief) + child).c_str()); }
};

TEST_F(TrialTest, AWeaponTrialLendsTheMaxedWeaponAndKeepsTheEquippedAircraft) {
    OwnBoth();
    OpenMap();
    auto& brief = OpenBrief("t1_tbb");
    EXPECT_TRUE(On("TBB/WPur")) << "not completed yet: playable";
    EXPECT_TRUE(On("Launch"));
    ASSERT_EQ(gm->m_inGamePlayerWeapons.size(), 1u) << "the rocket slot takes the trial; no bomb is equipped";
    EXPECT_EQ(gm->m_inGamePlayerWeapons[0]->m_key, "rk_1");
    // Points the briefing at la_2. A weapon trial must ignore that choice and leave la_1 equipped,
    // whereas the consumable trial in the next test equips la_2 from the same index.
    brief.m_currentIndexOfAllVehicles = 1;
    brief.EnterGamePlay();
    EXPECT_EQ(gm->m_playerProfile->EquippedLAVehicle()->VehicleKey, "la_1")
        << "a lent weapon keeps the profile's aircraft";
    EXPECT_EQ(gm->m_playerProfile->LastUsedVehicleType(), eVehicleType::LOWALITITUDE);
}

TEST_F(TrialTest, AConsumableTrialEquipsTheChosenAircraftAtLaunch) {
    OwnBoth();
    Trial()->m_weaponsToTry.clear();
    Trial()->m_consumableToTry = true;
    OpenMap();
    auto& brief = OpenBrief("t1_tbb");
    EXPECT_TRUE(On("TBB/PPur"));
    EXPECT_TRUE(gm->m_inGamePlayerWeapons.empty());
    brief.m_currentIndexOfAllVehicles = 1;
    brief.EnterGamePlay();
    EXPECT_EQ(gm->m_playerProfile->EquippedLAVehicle()->VehicleKey, "la_2");
}

TEST_F(TrialTest, AFinishedWeaponTrialSellsTheWeaponAndBuyingItOpensTheLaunch) {
    OwnBoth();
    // Listing the mission as completed turns the trial into a sale: the WNot panel replaces WPur
    // and Launch disappears. Buying takes 20 - 12 = 8, equips rk_1 in its slot and lays the
    // briefing out again with Launch back.
    Tier(1, 1, {"t1_tbb"});
    gm->m_playerProfile->Wallet()->SetPremiumCurrecny(20);
    OpenMap();
    auto& brief = OpenBrief("t1_tbb");
    EXPECT_TRUE(On("TBB/WNot"));
    EXPECT_FALSE(On("Launch"));
    // The price widget shows the amount in its own currency's text, the other currency's part hidden.
    EXPECT_EQ(engine::GameObject::Find(std::string(kBrief) + "TBB/WNot/Premium/Premium")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "12");
    EXPECT_TRUE(On("TBB/WNot/Premium"));
    EXPECT_FALSE(On("TBB/WNot/Grind"));
    brief.BuyWeaponByCurrency();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->PremiumCurrecny(), 8);
    ASSERT_NE(gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket), nullptr);
    EXPECT_EQ(gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket)->WeaponKey,
              "rk_1");
    EXPECT_TRUE(On("TBB/WPur"));
    EXPECT_TRUE(On("Launch"));
}

// With neither a weapon nor a consumable to try, the trial panel and Launch still appear, and no
// weapon is lent.
TEST_F(TrialTest, ATrialWithoutATrialItemOffersLaunchWithAnEmptyWeaponList) {
    OwnBoth();
    Trial()->m_weaponsToTry.clear();
    OpenMap();
    OpenBrief("t1_tbb");
    EXPECT_TRUE(On("TBB"));
    EXPECT_TRUE(On("Launch"));
    EXPECT_TRUE(gm->m_inGamePlayerWeapons.empty());
}

}  // namespace

namespace {

// Builds the briefing's description of one weapon slot, with paths into the object that SlotObject
// creates: for i = 0 the icon is Slot0/Icon. Child names have to change in both functions
// together. The New entry names no component because it refers to the object itself.
std::string Slot(int i) {
    const std::string n = "Slot" + std::to_string(i);
    return R"({"m_WeaponMiniLoadOutButton":{"ref":")" + n + R"(","component":"Button"},
      "m_VehicleWeaponSlot1Image":{"ref":")" +
           n + R"(/Icon","component":"Image"},
      "m_WeaponSlot1eName":{"ref":")" +
           n + R"(/Name","component":"Text"},
      "m_WeaponSlot1ThreatRating":{"ref":")" +
           n + R"(/TR","component":"Text"},
      "m_lblBuyForWeaponPremium":{"ref":")" +
           n + R"(/Buy","component":"Text"},
      "m_getNewObj":{"ref":")" +
           n + R"(/New"}})";
}

// Ends with a comma, so another child must follow it in the list. An empty component name leaves
// the components key out, as for New, which is just switched on and off.
std::string SlotObject(int i) {
    auto child = [](const char* name, const char* component) {
        return std::string(R"({"name":")") + name + R"(","transform":{"type":"RectTransform"})" +
               (*component ? std::string(R"(,"components":[{"type":")") + component + "\"}]" : "") + "}";
    };
    return R"({"name":"Slot)" + std::to_string(i) +
           R"(","transform":{"type":"RectTransform"},"components":[{"type":"Image"},{"type":"Button"}],"children":[)" +
           child("Icon", "Image") + "," + child("Name", "Text") + "," + child("TR", "Text") + "," +
           child("Buy", "Text") + "," + child("New", "") + "]},";
}

/// The briefing with two weapon-slot widgets, the advice line, the page dots and the upgrade arrows.
class BriefingWidgetsTest : public LaunchTest {
protected:
    // Arrows and Dot start inactive, so finding the arrows active later proves that the briefing
    // switched them on. Assigned after the base SetUp and before a test calls OpenMap, like the
    // other scene fragments.
    void SetUp() override {
        LaunchTest::SetUp();
        m_briefExtra = R"(,"m_WeaponSlotsUIOfVehicle":[)" + Slot(0) + "," + Slot(1) + R"(],
          "m_TextUpgradeWeaponsPart2":{"ref":"Advice","component":"Text"},
          "m_vehicleCurrentCombinedTR":{"ref":"Combined","component":"Text"},
          "m_vehiclePipsController":{"ref":"Pips","component":"PipController"},
          "m_arrowsSceneObject":{"ref":"Arrows"})";
        m_briefChildrenExtra =
            SlotObject(0) + SlotObject(1) +
            R"({"name":"Advice","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
          {"name":"Combined","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
          {"name":"Arrows","active":false,"transform":{"type":"RectTransform"}},
          {"name":"Pips","transform":{"type":"RectTransform"},"components":[{"type":"PipController","m_pip":{"ref":"Dot"}}],
           "children":[{"name":"Dot","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Image"}]}]},)";
    }
    // Gives null for a path that does not exist. TextOf and ColorOf do not check for it, so their
    // paths must name an existing part that carries the component they read.
    engine::GameObject* Part(const std::string& path) {
        auto* found = Brief()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& path) { return Part(path)->GetComponent<engine::Text>()->text(); }
    engine::Color ColorOf(const std::string& path) {
        return Part(path)->GetComponent<engine::Image>()->color;
    }
};

/// la_1 (80) with an outdated rocket of 30 and no bomb, against a required 120.
TEST_F(BriefingWidgetsTest, AShortRatingMarksTheSlotsAndAdvisesNewWeapons) {
    Own();
    auto& profile = *gm->m_playerProfile;
    profile.AddWeaponToInventory(*gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("rk_1"));
    profile.SetEquippedWeapon("rk_1");
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    auto& brief = OpenBrief("t1_p4");
    ASSERT_EQ(brief.ChosenVehicle()->m_key, "la_1");
    const auto& palette = ColorManager::Palette();
    EXPECT_TRUE(Part("Slot0/New")->activeSelf()) << "the rocket is of a tier below the selected one";
    EXPECT_FLOAT_EQ(ColorOf("Slot0/Icon").a, 0.3f);
    EXPECT_FALSE(Part("Slot1/New")->activeSelf()) << "no recommendation for a premium slot";
    EXPECT_EQ(ColorOf("Slot0"), palette.Red_Color) << "short: the equipped slot's button turns red";
    EXPECT_EQ(ColorOf("Slot1"), palette.Gold_Color) << "an empty slot offers a weapon";
    EXPECT_NE(TextOf("Slot0/TR").find("key_power 30"), std::string::npos);
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // label begins with the key and leaves the price after it open.
    EXPECT_EQ(TextOf("Slot1/Buy").rfind("key_getWeapon ", 0), 0u);
    EXPECT_FALSE(Part("Slot1/TR")->GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(TextOf("Advice"), "key_purchase_new_weapons");
    EXPECT_TRUE(Part("Arrows")->activeSelf());
    EXPECT_EQ(Part("Combined")->GetComponent<engine::Text>()->color, palette.Red_Color);
    // The combined rating is 80 for la_1 plus 30 for the rocket; the empty slot adds nothing. At
    // 10 below the required 120 it is shown in red.
    EXPECT_EQ(TextOf("Combined"), "110");
    auto* pips = Part("Pips")->GetComponent<PipController>();
    EXPECT_TRUE(pips->gameObject()->activeSelf()) << "two low-altitude aircraft";
    EXPECT_EQ(pips->PipCount(), 2);
}

// The counterpart of the short rating: 70 exceeds 10, so the text turns green and no upgrade is
// suggested. One aircraft leaves nothing to page through, which hides the dots.
TEST_F(BriefingWidgetsTest, AMetRatingHidesTheArrowsAndAOneAircraftClassHidesTheDots) {
    Own();
    Tier(2, 1);
    gm->m_currentSeledtedTier = 2;
    OpenMap();
    OpenBrief("t2_p1");  // high altitude: ha_1 alone, 70 against 10
    EXPECT_FALSE(Part("Arrows")->activeSelf());
    EXPECT_EQ(Part("Combined")->GetComponent<engine::Text>()->color, ColorManager::Palette().Green_Color);
    EXPECT_FALSE(Part("Pips")->activeSelf());
}

}  // namespace
