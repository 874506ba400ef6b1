/*
 * Runs the menu's UIManager against a small game state and checks costs, level-ups, countdowns,
 * upgrades and saved values. SetUp fills a GlobalManager with a catalogue and a profile and hands
 * a TimerManager to AsyncController; a test then changes the profile, loads the menu, and calls
 * UIManager or lets seconds pass. Countdown callbacks take no arguments, so what a countdown
 * completes is told by its key. Results are read back from the profile, the wallet, the open
 * popups or the store. The last test calls static functions and needs none of this state.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/popups/LevelUpPopUp.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

using namespace menutest;
using KVPlugins::Pricing::Pricing;
using KVPlugins::Pricing::PricingItemCollection;
using KVPlugins::Pricing::PricingPlugin;

namespace {

/// The menu with a game state: a small catalogue (tier 3's cooldowns, an economy row of rate 37.5, a level
/// table), a profile and the countdown service.
class ServicesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The expectations below are computed from these numbers: XP limits of 100, 300, 700 and
        // 1500 for levels 2 to 5, cooldowns of 600 and 900 seconds that give back 4 and 3 runs,
        // and rewards of 25 and 500. A change here has to be carried into them.
        WriteContent("Resources/W.json", R"({"type":"WarehouseData",
          "m_playerDataManager":{"m_playerDataArr":[{"Level":1,"XPAmount":0},{"Level":2,"XPAmount":100},
            {"Level":3,"XPAmount":300},{"Level":4,"XPAmount":700},{"Level":5,"XPAmount":1500}]},
          "m_missionDataManager":{"m_tierMissions":[{"m_tierIndex":3,"m_laTimerInSeconds":600,"m_haTimerInSeconds":900,
            "m_loopCountHA":3,"m_loopCountLA":4,"m_tierMissions":[
              {"m_key":"tbb_w","m_missionCategory":4,"m_missionReward":{"m_currencyReward":{"GrindCurrency":25}}},
              {"m_key":"tbb_big","m_missionCategory":4,"m_missionReward":{"m_currencyReward":{"GrindCurrency":500}}}]}]},
          "m_pvpProgressionManager":{"m_upgradeData":[{"m_tierIndex":1,"m_economyUpgradeData":[
            {"m_key":"EconomyUp_1_0","m_rateOfIntelGeneration":37.5,"m_vaultCapacity":1000}]}]}})");
        gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        // Keeps the game state alive across a scene load, so the profile set up here stays in use
        // afterwards.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("W");
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        // Tier and key together match the catalogue's economy row, which supplies the rate of 37.5
        // behind the match costs.
        gm->m_playerProfile->m_economyUpgrade->m_tierIndex = 1;
        gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";
        auto progress = std::make_shared<MissionProgressData>();
        progress->m_tierIndex = 3;
        // Both missions start as done, which is what reduces their reward to a share.
        progress->m_completedMissions = {"tbb_w", "tbb_big"};
        gm->m_playerProfile->AddTierProgressionData(progress);
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        // The controller is a singleton that outlasts the test, so the countdowns given to it here
        // are taken away again in TearDown.
        AsyncController::Instance().m_timeManager = timers;
    }
    void TearDown() override {
        AsyncController::Instance().m_timeManager.reset();
        MenuTest::TearDown();
    }
    // Searched anew on each call, so it follows a menu that is loaded again. The result is
    // dereferenced at once, so LoadMenu has to come first.
    UIManager& UI() { return *engine::FindObjectOfType<UIManager>(); }
    /// Frames of one second each.
    void Seconds(int n) { Frames(n, 1.0); }
    std::shared_ptr<MissionProgressData> Tier3() { return gm->m_playerProfile->GetTierDataOfPlayer(3); }

    GlobalManager* gm = nullptr;
    std::shared_ptr<TimerManager> timers;
};

TEST_F(ServicesTest, FindMatchCostRisesWithTheAttemptCounter) {
    LoadMenu();
    EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), 4) << "37.5 x 0.1 rounded up";
    // The setter caps 12 at 9. The price is (attempts + 1) tenths of the rate, rounded up: at 9
    // attempts that is the full 37.5, giving 38, and the previous price takes nine tenths, 33.75,
    // giving 34.
    UI().SetPlayersNoOfAttemptValue(12);
    EXPECT_EQ(UI().GetPlayersNoOfAttemptValue(), 9);
    EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), 38);
    EXPECT_EQ(UI().GetFindNewMatchPayableIntelAmount(), 38);
    EXPECT_EQ(UI().GetPreviousFindMatchPayableIntelAmount(), 34) << "37.5 x 0.9";
    // Written straight into the profile, past the setter's cap. The cost is then 0 and a message
    // is logged.
    gm->m_playerProfile->m_pvpAttemptVal = 10;
    EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), 0);
    EXPECT_TRUE(Logged("m_playersAttemptValue value exceeds m_totalNoPlayerCanAttemptMultiplayer"));
}

TEST_F(ServicesTest, ALevelUpToFourOpensTwoPopupsWithTheLevelUpOnTop) {
    LoadMenu();
    auto data = gm->m_playerProfile->PlayerData();
    data->m_level = 3;
    // Exactly the limit of level 4, so reaching a limit is enough to rise.
    data->m_xpAmount = 700;
    UI().IsLevelUp();
    EXPECT_EQ(OpenCopies(),
              (std::vector<std::string>{"GrindAndTBBUnlockedPopup(Clone)", "LevelUpPopUp(Clone)"}));
    EXPECT_EQ(data->m_level, 4);
    // The last entry of the history is the popup on top: this takes away LevelUpPopUp and leaves
    // the other one at the back.
    Service().DeactivatePopup();
    ASSERT_EQ(Service().popUpHistory.size(), 1u);
    EXPECT_EQ(Service().popUpHistory.back()->name(), "GrindAndTBBUnlockedPopup(Clone)");
    Service().DeactivatePopup();
    Frames(12);
    data->m_level = 1;
    // Lies between the limits 100 and 300, so the level becomes 2, and this rise brings the
    // level-up popup alone.
    data->m_xpAmount = 150;
    UI().IsLevelUp();
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"LevelUpPopUp(Clone)"}));
    UI().IsLevelUp();
    EXPECT_EQ(OpenCopies().size(), 1u) << "no change of level, no popup";
}

// The level is saved when the popup opens and the reward paid at its claim. A game stopped between the
// two pays the reward at its next start, once, whether the device's store or the cloud copy it uploaded
// wins; a claim, or a popup closed unclaimed (as a scene change takes it), leaves nothing owed.
TEST_F(ServicesTest, ALevelUpStoppedBeforeItsClaimIsPaidOnceAtTheNextStart) {
    // The array starts at level 1, so index 2 is level 3, the level that 310 XP reaches in the
    // cases below. Its reward of (150, 5, 0) on a wallet of (3300, 0, 200) makes (3450, 5, 200).
    gm->m_dataWarehouse->m_playerDataManager.m_playerDataArr[2]->m_rewardCurrency =
        std::make_shared<CurrencyHolder>(150, 5, 0);
    enum class End { Kill, Claim, Close };
    struct Case {
        const char* what;
        End end;
        bool cloudCopy;
        CurrencyHolder after;
    };
    // Closing unclaimed is the one case whose wallet stays as it was: nothing is paid at the close
    // or at the restart.
    for (const Case& c : {Case{"killed, the device's store wins", End::Kill, false, {3450, 5, 200}},
                          Case{"killed, the cloud copy wins", End::Kill, true, {3450, 5, 200}},
                          Case{"claimed", End::Claim, false, {3450, 5, 200}},
                          Case{"closed unclaimed", End::Close, false, {3300, 0, 200}}}) {
        SCOPED_TRACE(c.what);
        // The rounds share one GlobalManager, so level, XP and wallet are put back first;
        // otherwise the level reached in the round before would leave no rise to show.
        gm->m_playerProfile->PlayerData()->m_level = 2;
        gm->m_playerProfile->PlayerData()->m_xpAmount = 310;
        *gm->m_playerProfile->Wallet() = CurrencyHolder(3300, 0, 200);
        LoadMenu();
        UI().IsLevelUp();
        // Expecting exactly one popup also checks the round before: a copy left over from a killed
        // run would show up here.
        ASSERT_EQ(OpenCopies(), (std::vector<std::string>{"LevelUpPopUp(Clone)"}));
        auto* shown = Service().popUpHistory.back().get();
        // A kill runs no close: the killed run's popup needs no behaviour of its own.
        auto* popup = c.end == End::Kill ? nullptr : shown->AddComponent<LevelUpPopUp>();
        Frames(1);
        // Taken while the popup is still open, so it is the state of a player who has the new
        // level but not yet the reward.
        const std::string uploaded = AsyncController::CompressedDataObject(*gm->m_playerProfile);
        if (c.end == End::Claim) popup->ClaimReward();
        if (c.end == End::Close) engine::Object::Destroy(shown);
        if (c.end != End::Kill) Frames(12);
        // Plays the next start in the same process: the profile is replaced, then the owed reward
        // is paid. The ASSERT inside leaves this lambda only, not the whole test.
        auto restart = [&] {
            if (c.cloudCopy) {
                // The owed level-up is the device's own: the copy taking over keeps it from the device.
                auto cloud = AsyncController::DecompressDataObject<PlayerProfile>(uploaded);
                ASSERT_TRUE(cloud);
                EXPECT_FALSE(cloud->PlayerData()->m_levelUpRewardOwed) << "the cloud form lacks it";
                // Has to run before the profile is replaced, while the device's own is still at
                // hand. Without it the cloud profile would carry no mark of the owed reward, and
                // nothing would be paid.
                cloud->KeepDeviceRecordsOf(*gm->m_playerProfile);
                gm->m_playerProfile = cloud;
                gm->m_playerProfile->SavePlayerData();
            } else {
                // A new object filled from the store, so nothing can carry over from the old
                // profile in memory.
                gm->m_playerProfile = std::make_shared<PlayerProfile>();
                gm->m_playerProfile->LoadPlayerData();
            }
            gm->PayOwedLevelUpReward();
            Frames(1);
        };
        restart();
        EXPECT_EQ(gm->m_playerProfile->PlayerData()->m_level, 3);
        EXPECT_EQ(*gm->m_playerProfile->Wallet(), c.after);
        // A second start, again from the store. The payment and the cleared mark must both have
        // been saved, or the wallet would be paid twice or fall back to its old amounts.
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->LoadPlayerData();
        gm->PayOwedLevelUpReward();
        EXPECT_EQ(*gm->m_playerProfile->Wallet(), c.after) << "paid once, and stored";
        EXPECT_FALSE(gm->m_playerProfile->PlayerData()->m_levelUpRewardOwed);
    }
}

TEST_F(ServicesTest, SkipPricesFollowTheSinglePrecisionDefaultsOrThePricingItems) {
    LoadMenu();
    // Zero and negative times still cost 1. The price jumps by 2 from 3600 to 3601, while the next
    // 82799 seconds add only 165, so the longer band begins just above 3600.
    const std::pair<float, int> cases[] = {{1, 1},       {200, 1}, {3600, 18}, {3601, 20},
                                           {86400, 185}, {-5, 1},  {0, 1}};
    for (auto [t, cost] : cases) EXPECT_EQ(UI().GetSkipTimerCost(t), cost) << t;
    // `extras` is a JSON text inside the JSON, hence the escaped quotes. The first item gives 600
    // x 0.01 + 2 = 8; the second has a word where a number belongs.
    testsupport::SetPricingItems(
        R"({"SkipTimerLess3600":{"0":{"extras":"{\"Extra_1\":\"0.01\",\"Extra_2\":\"2\"}"}},
            "SkipTimerMore3600":{"0":{"extras":"{\"Extra_1\":\"fast\",\"Extra_2\":\"13\"}"}}})");
    // The items were set after the menu had loaded, so the fetch is called by hand to take them
    // in.
    UI().GetBackendSkipTimerValues();
    EXPECT_EQ(UI().GetSkipTimerCost(600), 8);
    EXPECT_EQ(UI().GetSkipTimerCost(3601), 20) << "an unreadable item keeps the defaults";
    EXPECT_TRUE(Logged("SkipTimerMore3600"));
}

TEST_F(ServicesTest, GrindCooldownKeepsItsTimeWhenRegisteredAgainAndItsEndRestoresTheRuns) {
    // The part before the bar tells the altitude and the number at the end the tier. ASSAULT has
    // no grind countdown and so gets no key.
    EXPECT_EQ(UIManager::GetGrindTimerKey(3, eVehicleType::LOWALITITUDE), "GrindLA|Player1LAGrindTimer_3");
    EXPECT_EQ(UIManager::GetGrindTimerKey(3, eVehicleType::HIGHALTITUDE), "GrindHA|Player1HAGrindTimer_3");
    EXPECT_EQ(UIManager::GetGrindTimerKey(3, eVehicleType::ASSAULT), std::nullopt);
    LoadMenu();
    UI().SetGrindLACounter(3);
    const std::string key = "GrindLA|Player1LAGrindTimer_3";
    Seconds(100);
    const float left = timers->GetTimeRemainingInSeconds(key);
    EXPECT_NEAR(left, 500, 2);
    // A restart would put the countdown back to 600 seconds; registering the running key again
    // leaves it at about 500.
    UI().SetGrindLACounter(3);
    EXPECT_FLOAT_EQ(timers->GetTimeRemainingInSeconds(key), left);
    // Outlasts the roughly 500 seconds left, with room for the tolerance of 2 allowed above.
    Seconds(510);
    EXPECT_FALSE(timers->IsKeyExist(key));
    EXPECT_EQ(Tier3()->m_grindLoopsLA, 4);
    EXPECT_EQ(Tier3()->m_grindLoopsHA, 0) << "only the altitude that cooled down";
}

TEST_F(ServicesTest, ACooldownRestoredFromTheSaveGetsItsCallbackWhenTheMenuStarts) {
    // The empty function stands for a countdown read back from a save: it has a key and a time,
    // but nothing to call.
    timers->RegisterTimeEvent("GrindHA|Player1HAGrindTimer_3", std::function<void()>{},
                              TimerManager::eUnitType::SECONDS, 5, false);
    Seconds(10);
    EXPECT_TRUE(timers->IsKeyExist("GrindHA|Player1HAGrindTimer_3")) << "no callback: it waits in the list";
    LoadMenu();
    // The 5 seconds ran out before the menu was loaded. With a callback attached the countdown
    // ends now instead of starting over at 900 seconds, and high altitude gets its 3 runs back.
    Seconds(2);
    EXPECT_FALSE(timers->IsKeyExist("GrindHA|Player1HAGrindTimer_3"));
    EXPECT_EQ(Tier3()->m_grindLoopsHA, 3);
}

TEST_F(ServicesTest, APendingUpgradeWhoseCountdownWasLostCompletesAfterTheMenuStarts) {
    auto weapon = std::make_shared<WeaponLoadout>();
    weapon->WeaponKey = "mg_1";
    // Pending, but with no countdown registered for it, so the menu's start has to lead to its
    // completion: the key moves from the pending set to the installed one.
    weapon->PendingWeaponUpgrades->Set(eUprgradableProps::Accuracy, "mg_acc_2");
    gm->m_playerProfile->OwnedWeapons().push_back(weapon);
    std::vector<std::string> raised;
    auto onComplete = [&](const std::vector<std::string>& k) { raised = k; };
    MessageManagerScript::WeaponUpgradeCompleteEventList.Subscribe(this, 1, onComplete);
    LoadMenu();
    Seconds(2);
    // The callback writes to the local `raised`, so it is taken off before this test returns. The
    // owner and number have to be the pair used to subscribe.
    MessageManagerScript::WeaponUpgradeCompleteEventList.Unsubscribe(this, 1);
    EXPECT_EQ(weapon->WeaponUpgrades->Get(eUprgradableProps::Accuracy), "mg_acc_2");
    EXPECT_EQ(weapon->PendingWeaponUpgrades->Get(eUprgradableProps::Accuracy), "");
    EXPECT_EQ(raised, (std::vector<std::string>{"mg_1", "mg_acc_2", "Accuracy"}));
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"WeaponUpgradeCompletePopup(Clone)"}));
}

TEST_F(ServicesTest, AWeaponUpgradeEndingOnTheShownWeaponOpensNoPopupAndBadKeysAreSkipped) {
    auto weapon = std::make_shared<WeaponLoadout>();
    weapon->WeaponKey = "mg_1";
    weapon->PendingWeaponUpgrades->Set(eUprgradableProps::Damage, "mg_dmg_1");
    gm->m_playerProfile->OwnedWeapons().push_back(weapon);
    LoadMenu();
    // Marks the upgraded weapon as the one on show, which is what holds the popup back; the test
    // before sets no such key and gets a popup.
    UI().m_selectedKey = "mg_1";
    // This key and the next cannot be read by their handlers. Both are logged and passed over, and
    // the pending Damage upgrade, which has no countdown, still completes within the same three
    // seconds.
    timers->RegisterTimeEvent(
        "Weapon|mg_1,x,Speed", [this] { UI().WeaponUpgradeComplete(); }, TimerManager::eUnitType::SECONDS, 1,
        false);
    timers->RegisterTimeEvent(
        "GrindLA|broken", [this] { UI().ResetLACounter(); }, TimerManager::eUnitType::SECONDS, 1, false);
    Seconds(3);
    EXPECT_TRUE(Logged("weapon upgrade countdown key not understood"));
    EXPECT_TRUE(Logged("grind countdown key without a tier"));
    EXPECT_EQ(weapon->WeaponUpgrades->Get(eUprgradableProps::Damage), "mg_dmg_1") << "the tick went on";
    EXPECT_TRUE(OpenCopies().empty());
}

TEST_F(ServicesTest, ABaseTierLevelUpResetsThePartsWhenTheBaseScreenIsClosed) {
    LoadMenu();
    auto& p = *gm->m_playerProfile;
    // Starts above 0 and with a key, so that the reset to level 0 and an empty key can be seen.
    p.m_shieldUpgradeData->m_upgradeLevel = 2;
    p.m_shieldUpgradeData->m_upgradeKey = "ShieldUp_1_2";
    p.m_pendingUpgradeLevelkey = "pending";
    // Ends first, after one second, and lifts the carrier to tier 2. That sets the shield back and
    // clears the pending key.
    timers->RegisterTimeEvent(
        "Base|2,100,0,empty,5", [this] { UI().PVPUpgradeComplete(); }, TimerManager::eUnitType::SECONDS, 1,
        false);
    // Ends a second later, so level 1 and DestroyerUp_2_1 are written after the tier change and
    // are not wiped by it. The callback is the same as above; the key makes the difference.
    timers->RegisterTimeEvent(
        "Base|2,3,1,DestroyerUp_2_1,5", [this] { UI().PVPUpgradeComplete(); },
        TimerManager::eUnitType::SECONDS, 2, false);
    Seconds(4);
    EXPECT_EQ(p.m_carrierUpgrade->m_tierIndex, 2);
    EXPECT_EQ(p.m_shieldUpgradeData->m_upgradeLevel, 0);
    EXPECT_EQ(p.m_shieldUpgradeData->m_upgradeKey, "");
    EXPECT_EQ(p.m_pendingUpgradeLevelkey, "");
    EXPECT_EQ(p.m_destroyerUpgrade->m_upgradeLevel, 1);
    EXPECT_EQ(p.m_destroyerUpgrade->m_upgradeKey, "DestroyerUp_2_1");
}

TEST_F(ServicesTest, TryBeforeBuyRewardIsAShareRoundedHalfToEvenOnceTheMissionIsDone) {
    LoadMenu();
    gm->m_currentSeledtedTier = 3;
    // 2.5 lies halfway and goes to the even 2, where rounding half up would give 3. The reward of
    // 500 gives a whole 50 and shows the share without any rounding.
    EXPECT_EQ(UI().GetTBBMissionRewardValue("tbb_w"), 2) << "25 x 10 % = 2.5";
    EXPECT_EQ(UI().GetTBBMissionRewardValue("tbb_big"), 50);
    Tier3()->m_completedMissions.clear();
    EXPECT_EQ(UI().GetTBBMissionRewardValue("tbb_w"), 25) << "still shown: the whole reward";
}

TEST_F(ServicesTest, ALevelLoadWritesItsTargetThroughTheSaveFacade) {
    LoadMenu();
    // An older value goes into the facade first. Had LoadLevel written to PlayerPrefs directly,
    // WriteAllData would put "Earlier" back over it.
    DataSaveUtility::Instance().SetString("NextLevelToLoad", "Earlier");
    UI().LoadLevel("Mission1", true);
    DataSaveUtility::Instance().WriteAllData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "Mission1");
    EXPECT_TRUE(gm->m_IsPVP);
}

TEST(UIManagerTexts, ClockTextsAndCurrencyItems) {
    // Fractions are cut, so 59.9 stays 59. Larger units appear only once they are reached: 90061
    // is 86400 + 3600 + 60 + 1, one of each. Days do not wrap, and a negative time gives an empty
    // text.
    const std::pair<float, const char*> clock[] = {{0, "00"},
                                                   {59.9f, "59"},
                                                   {60, "01:00"},
                                                   {3599, "59:59"},
                                                   {3600, "01:00:00"},
                                                   {90061, "01:01:01:01"},
                                                   {8640000, "100:00:00:00"},
                                                   {-5, ""}};
    for (auto [s, text] : clock) EXPECT_EQ(UIManager::GetFormatedTime(s), text) << s;
    const CurrencyHolder cost(50, 0, 20);
    // One item comes back for two kinds asked: INTEL, named first, with the holder's third amount.
    // A kind of which the holder has nothing gives 0.
    auto item = UIManager::GetCurrencyItem(cost, {eCurrencyType::INTEL, eCurrencyType::GRIND});
    EXPECT_EQ(item.type, eCurrencyType::INTEL);
    EXPECT_EQ(item.value, 20);
    EXPECT_EQ(UIManager::GetCurrencyItem(cost, {eCurrencyType::PREMIUM}).value, 0);
    EXPECT_EQ(UIManager::GetCurrencyItem("Intel", 5).type, eCurrencyType::INTEL);
    // A name that is no known currency gives 0 instead of the 5 passed in.
    EXPECT_EQ(UIManager::GetCurrencyItem("gold", 5).value, 0);
    EXPECT_EQ(UIManager::GetVehicleGroupForWeapon(TypeInfoScript::WeaponGroup::Howitzer), eVehicleType::NONE);
    EXPECT_EQ(UIManager::GetVehicleGroupForWeapon(TypeInfoScript::WeaponGroup::AMR),
              eVehicleType::LOWALITITUDE);
    // Accuracy is converted for display, while Damage passes through unchanged.
    EXPECT_FLOAT_EQ(UIManager::GetUpgradeUIValues(0.002f, eUprgradableProps::Accuracy), 8.0f);
    EXPECT_FLOAT_EQ(UIManager::GetUpgradeUIValues(0.002f, eUprgradableProps::Damage), 0.002f);
}

}  // namespace
