/*
 * Checks the upgrade objects of the four base parts: the row they pick from a ladder, their threat
 * sums, their saved keys, their countdowns and what they tell their button and panel. A part is
 * built from its rows, a profile record and a callback for the end of the countdown; building it
 * already resolves the current row and takes up a pending key. Update() then steps to the next
 * row, while a routine run on the screen refreshes the bound button. Recording doubles stand in
 * for button and panel, and time moves only through Frames().
 */
#include <memory>
#include <string>
#include <vector>

#include "BasePartFixture.h"
#include "pvp/BaseTimerKey.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"

using basetest::BasePartTest;
using basetest::RecordingButton;
using basetest::RecordingPanel;

namespace {

// Makes a tier 1 record; an empty pending key means that no upgrade is running. A test that reads
// the result with Saved() first puts the record into the profile, while the others hand it
// straight to the part.
std::shared_ptr<PvPUpgradeData> Record(int level, std::string pending = {}) {
    auto r = std::make_shared<PvPUpgradeData>();
    r->m_tierIndex = 1;
    r->m_upgradeLevel = level;
    r->m_pendingUpgradekey = std::move(pending);
    return r;
}

}  // namespace

TEST_F(BasePartTest, ShieldCountsItsLadderAndStepsToTheTop) {
    profile->m_shieldUpgradeData = Record(1);
    // The three rows have levels 0 to 2. At level 1 the player's threat is 10 + 20 = 30 out of 10
    // + 20 + 30 = 60.
    auto shield = std::make_shared<PlayerShieldUpgradeData>(
        Ladder<ShieldProgressionData>("Shield_", {10, 20, 30}), profile->m_shieldUpgradeData, [] {});
    EXPECT_EQ(shield->key, "Key_Shield");
    EXPECT_EQ(shield->playerUpgradelevel, 1);
    ASSERT_NE(shield->currentUpgradedata, nullptr);
    EXPECT_EQ(shield->currentUpgradedata->m_upgradeLevel, 1);
    EXPECT_EQ(shield->currentBasePVPupgradedata, shield->currentUpgradedata);
    ASSERT_NE(shield->nextUpgradedata, nullptr);
    EXPECT_EQ(shield->nextUpgradedata->m_upgradeLevel, 2);
    EXPECT_EQ(shield->maxUpgradelevel, 2);
    EXPECT_EQ(shield->totalthreatrating, 60);
    EXPECT_EQ(shield->playerthreatrating, 30);
    EXPECT_EQ(shield->threatRatingstringRatio(), "30/60");
    EXPECT_FALSE(shield->isMaxoutUpgrade());
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, "Shield_1");

    shield->m_profileRecord->m_pendingUpgradekey = "Base|1,2,2,Shield_2,600";
    // The step moves to level 2, adds that row's 30 to the threat and clears the pending key in
    // the saved record as well.
    shield->Update();
    EXPECT_EQ(shield->playerUpgradelevel, 2);
    EXPECT_EQ(shield->playerthreatrating, 60);
    EXPECT_EQ(shield->nextUpgradedata, nullptr);
    EXPECT_EQ(shield->nextBasePVPupgradedata, nullptr);
    EXPECT_TRUE(shield->isMaxoutUpgrade());
    // At the top the ratio gives way to a text key, so the string is no longer a pair of numbers.
    EXPECT_EQ(shield->threatRatingstringRatio(), "key_gated");
    const auto saved = Saved("ShieldUpgrade");
    EXPECT_EQ(saved.m_upgradeKey, "Shield_2");
    EXPECT_EQ(saved.m_upgradeLevel, 2);
    EXPECT_EQ(saved.m_pendingUpgradekey, "");

    // At the top a further step changes nothing.
    shield->Update();
    EXPECT_EQ(shield->playerUpgradelevel, 2);
    EXPECT_EQ(shield->playerthreatrating, 60);
}

TEST_F(BasePartTest, StatusTextUsesUnitsAndEveryKindHasItsNameKey) {
    auto carrier = std::make_shared<PlayerCarrierUpgradeData>(
        Ladder<CarrierProgressionData>("C", {500000, 1000000, 500000}), Record(1), [] {});
    // Level 1 sums 500000 + 1000000 out of 2000000, and both sides are shortened to millions.
    EXPECT_EQ(carrier->threatRatingstringRatio(), "1.5M/2M");
    EXPECT_EQ(carrier->key, "Key_carrier");
    auto destroyer = std::make_shared<PlayerDestroyerUpgradeData>(
        Ladder<DestroyerProgressionData>("D", {1, 2}), Record(0), [] {});
    EXPECT_EQ(destroyer->key, "Key_Destroyer");
    EXPECT_EQ(destroyer->threatRatingstringRatio(), "1/3");
    auto economy = std::make_shared<PlayerEconomyUpgradeData>(Ladder<EconomyProgressionData>("E", {4}),
                                                              Record(0), [] {});
    EXPECT_EQ(economy->key, "Key_Economy");
    // A one-row ladder is at its top from the start.
    EXPECT_EQ(economy->threatRatingstringRatio(), "key_gated");
}

TEST_F(BasePartTest, EconomyRemembersTheRowBeforeItsLastStep) {
    profile->m_economyUpgrade = Record(0);
    auto economy = std::make_shared<PlayerEconomyUpgradeData>(Ladder<EconomyProgressionData>("E", {1, 2, 3}),
                                                              profile->m_economyUpgrade, [] {});
    EXPECT_EQ(economy->previousUpgradedata, nullptr);
    // Rows are compared by address here, so a step has to move the pointers along the ladder and
    // leave the rows where they are.
    const auto* first = economy->currentUpgradedata;
    economy->Update();
    EXPECT_EQ(economy->previousUpgradedata, first);
    EXPECT_EQ(economy->previousUpgradedata->m_key, "E0");
    economy->Update();
    EXPECT_EQ(economy->previousUpgradedata->m_key, "E1");
    EXPECT_EQ(economy->currentUpgradedata->m_key, "E2");
    // No step at the top, so the previous row stays.
    economy->Update();
    EXPECT_EQ(economy->previousUpgradedata->m_key, "E1");
}

TEST_F(BasePartTest, APendingKeyIsTakenUpWithItsLengthAndTheRunningCountdownKeepsItsTime) {
    const std::string key = BaseTimerKey::Make(1, 2, 2, "Shield_2", 600);
    int oldFired = 0, newFired = 0;
    // The countdown is running before the part exists. After 100 s of its 600 s, 500 s remain.
    timers->RegisterTimeEvent(
        key, [&] { ++oldFired; }, TimerManager::eUnitType::SECONDS, 600, false);
    Frames(100, 1.0);
    ASSERT_NEAR(timers->GetTimeRemainingInSeconds(key), 500.0f, 1.0f);

    profile->m_shieldUpgradeData = Record(1, key);
    // Building the part finds the countdown under the same key. It keeps the remaining 500 s and
    // reads the total of 600 s from the key, but the part's callback replaces the one registered
    // above.
    auto shield =
        std::make_shared<PlayerShieldUpgradeData>(Ladder<ShieldProgressionData>("Shield_", {10, 20, 30}),
                                                  profile->m_shieldUpgradeData, [&] { ++newFired; });
    EXPECT_EQ(shield->pendingUpgradetimestring, key);
    EXPECT_EQ(shield->Totaltime(), 600);
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(key), 500.0f, 1.0f);
    EXPECT_EQ(Saved("ShieldUpgrade").m_pendingUpgradekey, key);
    // No button is bound yet, so the button routine ended at once.
    EXPECT_FALSE(shield->isRoutineRuning);

    // 505 s runs past the remaining 500 s. The two counters show that the callback was exchanged
    // and not added: the old one stays silent and the new one fires once.
    Frames(505, 1.0);
    EXPECT_EQ(oldFired, 0);
    EXPECT_EQ(newFired, 1);
}

TEST_F(BasePartTest, APendingKeyWithoutACountdownStartsOneOfTheFullLength) {
    const std::string key = BaseTimerKey::Make(1, 4, 1, "E1", 300);
    profile->m_economyUpgrade = Record(0, key);
    auto economy = std::make_shared<PlayerEconomyUpgradeData>(Ladder<EconomyProgressionData>("E", {1, 2}),
                                                              profile->m_economyUpgrade, [] {});
    // No timer was registered under this key, so building the part starts one with the 300 s named
    // in the key.
    EXPECT_FLOAT_EQ(timers->GetTimeRemainingInSeconds(key), 300.0f);
    EXPECT_EQ(economy->Totaltime(), 300);
}

TEST_F(BasePartTest, PendingTotalTimeReadsTheLastFieldOfTheKey) {
    EXPECT_EQ(PlayerPVPUpgradeData::GetPendingTotalTime(""), 0);
    EXPECT_EQ(PlayerPVPUpgradeData::GetPendingTotalTime("Base|2,1,3,CarrierUp_2_3,600"), 600);
    EXPECT_EQ(PlayerPVPUpgradeData::GetPendingTotalTime("Base|3,100,0,empty,3600"), 3600);
    // A key that ends before its length field counts as 0, as does text without the prefix.
    EXPECT_EQ(PlayerPVPUpgradeData::GetPendingTotalTime("Base|2,1"), 0);
    EXPECT_EQ(PlayerPVPUpgradeData::GetPendingTotalTime("no prefix"), 0);
}

TEST_F(BasePartTest, ThreatSumsStopAtTheFirstRowAboveTheLevel) {
    const auto carrier = Ladder<CarrierProgressionData>("C", {20, 40, 60});
    // Rows are added as long as their level is not above the given one: level 1 gives 20 + 40 =
    // 60, level 7 runs past the end to 120, and -1 stops before the first row.
    EXPECT_EQ(PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(carrier, 0), 20);
    EXPECT_EQ(PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(carrier, 1), 60);
    EXPECT_EQ(PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(carrier, 7), 120);
    EXPECT_EQ(PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(carrier, -1), 0);
    EXPECT_EQ(PlayerShieldUpgradeData::GetShieldUpgradeThreatRating(
                  Ladder<ShieldProgressionData>("S", {10, 20, 30}), 1),
              30);
    EXPECT_EQ(PlayerDestroyerUpgradeData::GetDestroyerUpgradeThreatRating(
                  Ladder<DestroyerProgressionData>("D", {15, 30}), 5),
              45);
    EXPECT_EQ(PlayerEconomyUpgradeData::GetEconomyUpgradeThreatRating(
                  Ladder<EconomyProgressionData>("E", {5, 10, 15}), 0),
              5);
}

TEST_F(BasePartTest, ASavedLevelWithoutARowFallsBackToTheHighestRowBelow) {
    struct Case {
        std::vector<int> levels;
        int saved;
        int expectedLevel;
        std::string expectedKey;
    };
    // With rows 0, 1, 4 and a saved 3, row 4 is too high, so row 1 is taken. With rows 1, 2 and a
    // saved 0 there is no row below, so the lowest row is used instead.
    const std::vector<Case> cases = {
        {{0, 1, 2}, 5, 2, "S2"},
        {{0, 1, 4}, 3, 1, "S1"},
        {{1, 2}, 0, 1, "S1"},
    };
    for (const auto& c : cases) {
        std::vector<ShieldProgressionData> rows(c.levels.size());
        // The rows are filled by hand because these cases need ladders with gaps or without a
        // level 0.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_key = "S" + std::to_string(c.levels[i]);
            rows[i].m_upgradeLevel = c.levels[i];
            rows[i].m_threatRating = 10;
        }
        profile->m_shieldUpgradeData = Record(c.saved);
        // The log keeps growing over the cases, so each case compares with its own starting count.
        const int before = CountLogged("has no row at the saved level");
        auto shield = std::make_shared<PlayerShieldUpgradeData>(rows, profile->m_shieldUpgradeData, [] {});
        EXPECT_EQ(CountLogged("has no row at the saved level"), before + 1) << c.saved;
        EXPECT_EQ(shield->playerUpgradelevel, c.expectedLevel) << c.saved;
        ASSERT_NE(shield->currentUpgradedata, nullptr);
        EXPECT_EQ(shield->currentUpgradedata->m_key, c.expectedKey);
        // The level found is written back, so the saved record no longer names the missing row.
        EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, c.expectedKey);
        EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeLevel, c.expectedLevel);
    }
}

TEST_F(BasePartTest, AnEmptyLadderWritesNoEmptyKey) {
    profile->m_carrierUpgrade = Record(0);
    profile->m_carrierUpgrade->m_upgradeKey = "CarrierUp_1_0";
    // A good key is saved first; otherwise the test could not tell an untouched save from one
    // overwritten with an empty key.
    profile->SavePvpData();
    auto carrier = std::make_shared<PlayerCarrierUpgradeData>(std::vector<CarrierProgressionData>{},
                                                              profile->m_carrierUpgrade, [] {});
    EXPECT_EQ(carrier->currentUpgradedata, nullptr);
    // A ladder without rows counts as being at its top, so Update() has no step to take and leaves
    // the save alone.
    EXPECT_TRUE(carrier->isMaxoutUpgrade());
    carrier->Update();
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "CarrierUp_1_0");
    // The message comes once for building and updating together.
    EXPECT_EQ(CountLogged("has no row at the saved level"), 1);
}

TEST_F(BasePartTest, TheButtonRoutineFollowsTheCountdownUntilTheUpgradeIsDropped) {
    auto shield = std::make_shared<PlayerShieldUpgradeData>(Ladder<ShieldProgressionData>("S", {1, 2, 3}),
                                                            Record(0), [] {});
    RecordingButton button;
    RecordingPanel panel;
    shield->objUIbutton = &button;
    shield->objUIdisplaygroup = &panel;
    panel.selectedUpgradeData = shield.get();

    const std::string key = BaseTimerKey::Make(1, 2, 1, "S1", 100);
    // Setting the timer starts the routine and refreshes at once, before any frame: one panel
    // update and a slider at 0.
    shield->SetPendingUpgradeTimer(key, 100, [] {});
    EXPECT_TRUE(shield->isRoutineRuning);
    EXPECT_EQ(panel.updates, 1);
    ASSERT_EQ(button.sliderValues.size(), 1u);
    EXPECT_FLOAT_EQ(button.sliderValues.back(), 0.0f);
    // 100 frames of 0.25 s make 25 s, so about 25 refreshes follow the first one, and the slider
    // stands at 25 / 100 = 0.25.
    Frames(100, 0.25);
    // One refresh a second.
    EXPECT_GE(button.sliderValues.size(), 24u);
    EXPECT_LE(button.sliderValues.size(), 27u);
    EXPECT_NEAR(button.sliderValues.back(), 0.25f, 0.02f);

    // A second start while it runs leaves the one routine in place.
    const auto count = button.sliderValues.size();
    // Four frames make 1 s, enough for one refresh. A second routine beside the first would add
    // two.
    shield->UpdateUpgradeTimer(screen, false);
    Frames(4, 0.25);
    EXPECT_LE(button.sliderValues.size(), count + 1);

    // Dropping the upgrade clears the slider and its text at once and sets the total to 0.
    shield->RemovePendingUpgrade();
    EXPECT_EQ(button.calls.back(), "slider ");
    EXPECT_EQ(shield->Totaltime(), 0);
    // 2 s give the routine time for its next turn, in which it has to end without writing to the
    // cleared slider again.
    Frames(8, 0.25);
    EXPECT_FALSE(shield->isRoutineRuning);
    EXPECT_EQ(button.calls.back(), "slider ");
    // The part is declared before the button and the panel and so is destroyed after them. Its
    // plain pointers are cleared here so that it does not outlive what they point to.
    shield->objUIbutton = nullptr;
    shield->objUIdisplaygroup = nullptr;
}

TEST_F(BasePartTest, AHiddenScreenStopsTheRoutineAndOnlyAForcedStartBringsItBack) {
    auto shield = std::make_shared<PlayerShieldUpgradeData>(Ladder<ShieldProgressionData>("S", {1, 2}),
                                                            Record(0), [] {});
    RecordingButton button;
    shield->objUIbutton = &button;
    shield->SetPendingUpgradeTimer(BaseTimerKey::Make(1, 2, 1, "S1", 100), 100, [] {});
    // Deactivating the screen's object ends the routines running on it, and activating it again
    // does not resume them.
    screen->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(true);
    const auto stopped = button.sliderValues.size();
    Frames(12, 0.25);
    EXPECT_EQ(button.sliderValues.size(), stopped);
    // The flag still says running although the routine has stopped. That is why the unforced start
    // below does nothing.
    EXPECT_TRUE(shield->isRoutineRuning);
    shield->UpdateUpgradeTimer(screen, false);
    Frames(12, 0.25);
    EXPECT_EQ(button.sliderValues.size(), stopped);
    // The forced start ignores the flag. Its 12 frames make 3 s, hence more than two new
    // refreshes.
    shield->UpdateUpgradeTimer(screen, true);
    Frames(12, 0.25);
    EXPECT_GT(button.sliderValues.size(), stopped + 2);
    shield->objUIbutton = nullptr;
}

TEST_F(BasePartTest, ABoundButtonHearsTheSharedSwitchOnceUntilThePartGoes) {
    RecordingButton button;
    {
        // The inner block destroys the part while the button lives on, so that the end of the test
        // can check that the button no longer hears the switch.
        auto carrier = std::make_shared<PlayerCarrierUpgradeData>(Ladder<CarrierProgressionData>("C", {1, 2}),
                                                                  Record(0), [] {});
        carrier->objUIbutton = &button;
        carrier->InitUI(false);
        // The second call must not subscribe the button again; the single "interaction off" below
        // depends on it.
        carrier->InitUI(false);
        EXPECT_EQ(button.calls[0], "reset");
        EXPECT_EQ(button.calls[1], "update off");
        EXPECT_EQ(button.calls[2], "init C0");
        EXPECT_EQ(button.lastStatus, "1/3");
        button.calls.clear();
        // The switch is static and has no button as its argument; the call reaches this one
        // through the subscription made in InitUI().
        PVPUpgradeUIButton::SetUpgradeButtonInteraction(false);
        EXPECT_EQ(button.calls, std::vector<std::string>{"interaction off"});
        carrier->EntryAnimation();
        EXPECT_EQ(button.calls.back(), "entry");
    }
    button.calls.clear();
    PVPUpgradeUIButton::SetUpgradeButtonInteraction(true);
    EXPECT_TRUE(button.calls.empty());
}

TEST_F(BasePartTest, UpdateUIMakesThePartThePanelsSelection) {
    auto destroyer = std::make_shared<PlayerDestroyerUpgradeData>(
        Ladder<DestroyerProgressionData>("D", {1, 2}), Record(0), [] {});
    RecordingButton button;
    RecordingPanel panel;
    destroyer->objUIbutton = &button;
    destroyer->objUIdisplaygroup = &panel;
    // One call selects the part on the panel, refreshes the panel once and marks the button as on.
    // The returned text is empty here, where no upgrade is pending.
    EXPECT_EQ(destroyer->UpdateUI(), "");
    EXPECT_EQ(panel.selectedUpgradeData, destroyer.get());
    EXPECT_EQ(panel.updates, 1);
    EXPECT_EQ(button.calls.back(), "update on");
    destroyer.reset();
    // The panel forgets a part that is gone.
    EXPECT_EQ(panel.selectedUpgradeData, nullptr);
}
