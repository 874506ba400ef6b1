#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "core/persistence/DataSaveUtility.h"

using namespace campaigntest;

namespace {

using Strings = std::vector<std::string>;

/// The map shown, the player owning la_1 (equipped) and ha_1, and a briefing opened on a mission.
class LaunchTest : public CampaignTest {
protected:
    void Own() {
        auto& profile = *gm->m_playerProfile;
        auto& wh = *gm->m_dataWarehouse;
        for (const char* v : {"la_1", "ha_1"})
            profile.AddVehicleToInventory(*wh.m_vehicleDataManager.GetVehicleForKey(v));
        profile.SetEquippedVehicleLA("la_1");
        profile.SetEquippedVehicleHA("ha_1");
    }
    CampaignDetailsScreen& OpenBrief(const std::string& key) {
        gm->m_CurrentSelectedMission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(key);
        engine::FindObjectOfType<MapScreen>()->GoTo(MenuScreenNames::CampaignDetailsScreen);
        Frames(2);
        return *Brief();
    }
    std::string NextLevel() { return DataSaveUtility::Instance().GetString("NextLevelToLoad", ""); }
};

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
    EXPECT_TRUE(engine::FindObjectOfType<CinematicController>()->m_IsPlaying);
    Frames(70, 1.0 / 60);
    EXPECT_EQ(NextLevel(), "Level_ftue_1") << "the clip's end loads the level";
}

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

TEST_F(LaunchTest, BuyingOffWithoutEnoughPremiumChangesNothing) {
    Own();
    Tier(1, 1)->m_grindLoopsLA = 0;
    OpenMap();
    auto& brief = OpenBrief("t1_ga2");
    brief.UnlockGrindByCurrency();
    EXPECT_EQ(gm->m_playerProfile->GetTierDataOfPlayer(1)->m_grindLoopsLA, 0);
    EXPECT_TRUE(brief.m_isMissionTimeLocked);
}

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

TEST_F(LaunchTest, AnEmptyWeaponSlotOpensTheLoadoutOnTheFirstCatalogueWeapon) {
    Own();
    OpenMap();
    auto& brief = OpenBrief("ftue_1");
    brief.GotoMiniLoadOut(0);
    Frames(3);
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
    void OwnBoth() {
        Own();
        gm->m_playerProfile->AddVehicleToInventory(
            *gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey("la_2"));
    }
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
    Tier(1, 1, {"t1_tbb"});
    gm->m_playerProfile->Wallet()->SetPremiumCurrecny(20);
    OpenMap();
    auto& brief = OpenBrief("t1_tbb");
    EXPECT_TRUE(On("TBB/WNot"));
    EXPECT_FALSE(On("Launch"));
    EXPECT_EQ(
        engine::GameObject::Find(std::string(kBrief) + "TBB/WNot")->GetComponent<engine::Text>()->text(),
        "12");
    brief.BuyWeaponByCurrency();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->PremiumCurrecny(), 8);
    ASSERT_NE(gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket), nullptr);
    EXPECT_EQ(gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket)->WeaponKey,
              "rk_1");
    EXPECT_TRUE(On("TBB/WPur"));
    EXPECT_TRUE(On("Launch"));
}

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
