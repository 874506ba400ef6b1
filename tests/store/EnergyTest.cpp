/*
 * Checks how player energy is spent, added, capped, saved and refilled by a countdown. A test puts
 * values into the profile, lets Make build and initialise a manager over them, and moves time with
 * Pass. The countdown is held by the timer service under the manager's m_TimerName, so a test can
 * look at it from both sides. Energy stops at 3 and the stock at 99; without a game variable one
 * refill takes 600 seconds.
 */
#include "EconomyTest.h"
#include "core/persistence/DataSaveUtility.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

namespace {

using namespace std::chrono_literals;
using Energy = VavaverOrizurUdaravOvuvuri;

class EnergyTest : public storetest::EconomyTest {
protected:
    /// An initialised manager over a profile holding these values.
    std::unique_ptr<Energy> Make(int energy, int stock = 0) {
        // The profile is filled before Initialise, which is where the manager takes its starting
        // values from it.
        gm->m_playerProfile->m_PlayerEnergy = energy;
        gm->m_playerProfile->m_PlayerStockedEnergy = stock;
        auto e = std::make_unique<Energy>();
        e->Initialise();
        return e;
    }
    std::shared_ptr<TimerManager> Timers() { return AsyncController::Instance().m_timeManager; }
    static int Saved(const char* key) {
        // The default of -1 tells a key that was never written from a saved 0.
        return DataSaveUtility::Instance().GetInt(std::string("Player1") + key, -1);
    }
};

TEST_F(EnergyTest, TheCountdownRunsWhileEnergyIsTwoOrLess) {
    auto e = Make(3);
    EXPECT_EQ(e->m_TimerName, "EnergyRefill|PLAYER_ENERGY_TIMER");
    // Three is full energy, so no countdown exists and the remaining time reads 0.
    EXPECT_FALSE(e->IsTimerRunning());
    EXPECT_EQ(e->GetRemainingTimeInSeconds(), 0.0f);

    e->ConsumePlayerEnergy(1);  // at 3: a countdown starts
    EXPECT_EQ(e->PlayerEnergy(), 2);
    ASSERT_TRUE(e->IsTimerRunning());
    EXPECT_FLOAT_EQ(e->GetRemainingTimeInSeconds(), 600.0f);
    const auto end = Timers()->GetEndTime(e->m_TimerName);

    // Half of the 600 s period. The spend that follows must not restart it, or the second 300 s
    // would not complete the refill.
    Pass(300s);
    e->ConsumePlayerEnergy(1);  // at 2: the running countdown keeps its end time
    EXPECT_EQ(e->PlayerEnergy(), 1);
    EXPECT_EQ(Timers()->GetEndTime(e->m_TimerName), end);

    Pass(300s);  // its end: one energy and a new full countdown
    EXPECT_EQ(e->PlayerEnergy(), 2);
    ASSERT_TRUE(e->IsTimerRunning());
    // After the refill the energy is 2, still below 3, so the next countdown starts at once with a
    // later end.
    EXPECT_NE(Timers()->GetEndTime(e->m_TimerName), end);
    EXPECT_FLOAT_EQ(e->GetRemainingTimeInSeconds(), 600.0f);

    // 2 + 5 is cut to 3, and reaching the maximum stops the countdown.
    e->AddPlayerEnergy(5);
    EXPECT_EQ(e->PlayerEnergy(), 3);
    EXPECT_FALSE(e->IsTimerRunning());
}

TEST_F(EnergyTest, RefusedSpendsRaiseTheFailedEventChangeNothingAndStillSave) {
    auto e = Make(1, 0);
    int failed = 0, succeeded = 0, stockFailed = 0;
    e->OnPlayerEnergyConsumeFailed.Subscribe(this, 1, [&] { ++failed; });
    e->OnPlayerEnergyConsumeSuccess.Subscribe(this, 2, [&] { ++succeeded; });
    e->OnStockedEnergyConsumeFailed.Subscribe(this, 3, [&] { ++stockFailed; });
    // The 7 is planted in the store behind the manager's back. Reading 1 afterwards proves that a
    // refused spend wrote the value again.
    DataSaveUtility::Instance().SetInt("Player1PlayerEnergy", 7);
    // With 1 energy held, 2 is more than there is, and 0 and -1 are not amounts that can be spent.
    for (int count : {0, 2, -1}) e->ConsumePlayerEnergy(count);
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(e->PlayerEnergy(), 1);
    EXPECT_EQ(Saved("PlayerEnergy"), 1) << "saved after the refusal";
    e->ConsumePlayerStockedEnergy(1);
    EXPECT_EQ(stockFailed, 1);
    EXPECT_EQ(e->StockedPlayerEnergy(), 0);
}

TEST_F(EnergyTest, ValuesStopAtTheirMaximaAndSetKeepsItsOwnRules) {
    auto e = Make(1, 98);
    // 98 + 3 = 101 is cut to 99.
    e->AddPlayerStockedEnergy(3);
    EXPECT_EQ(e->StockedPlayerEnergy(), 99);
    e->SetPlayerStockedEnergy(0);
    EXPECT_EQ(e->StockedPlayerEnergy(), 99) << "0 keeps the stock";
    e->SetPlayerStockedEnergy(500);
    EXPECT_EQ(e->StockedPlayerEnergy(), 99);
    e->SetPlayerEnergy(0);
    EXPECT_EQ(e->PlayerEnergy(), 0) << "0 sets the energy";
    EXPECT_TRUE(e->IsTimerRunning());
    // The energy is already 0 here, so this shows that a negative value does not take it lower.
    e->SetPlayerEnergy(-4);
    EXPECT_EQ(e->PlayerEnergy(), 0);
    e->SetPlayerEnergy(9);
    EXPECT_EQ(e->PlayerEnergy(), 3);
    EXPECT_FALSE(e->IsTimerRunning());
    EXPECT_EQ(Saved("PlayerEnergy"), 3);
    EXPECT_EQ(Saved("StockedEnergy"), 99);
}

TEST_F(EnergyTest, NothingIsSavedBeforeInitialise) {
    // Built without Make, so Initialise has not run: the stock changes in memory, but its key
    // stays unwritten.
    Energy e;
    e.AddPlayerStockedEnergy(4);
    EXPECT_EQ(e.StockedPlayerEnergy(), 4);
    EXPECT_EQ(Saved("StockedEnergy"), -1);
}

TEST_F(EnergyTest, ACountdownSavedInOneRunCompletesInTheNextWithTheCatchUp) {
    // Each case starts at 0 energy with a 600 s period. 1500 s holds two whole periods and gives
    // 2, with the odd 300 s dropped; 600 s gives exactly 1; 2100 s holds three and fills the
    // energy; 7200 s holds twelve and still stops at 3.
    struct Case {
        std::chrono::seconds away;
        int energy;
        bool running;
    } cases[] = {{1500s, 2, true}, {2100s, 3, false}, {600s, 1, true}, {7200s, 3, false}};
    for (const auto& c : cases) {
        // The countdowns saved by the case before are overwritten first, since NewTimers loads
        // whatever is stored.
        DataSaveUtility::Instance().SetString(TimerManager::kPrefsKey, "");
        NewTimers();
        {
            // The inner block ends the first run's manager before its timer service is dropped
            // below.
            auto e = Make(0);
            ASSERT_TRUE(e->IsTimerRunning());
            Timers()->SaveData(*Timers());  // the game saves its timers when it goes away
        }
        AsyncController::Instance().m_timeManager.reset();
        engine::WallClock::Advance(c.away);
        NewTimers();  // the next run
        // The second manager also starts from 0, so the energy counted after the update comes from
        // the time away alone.
        auto e = Make(0);
        Timers()->Update();
        EXPECT_EQ(e->PlayerEnergy(), c.energy) << c.away.count();
        EXPECT_EQ(e->IsTimerRunning(), c.running) << c.away.count();
        if (c.running) {
            EXPECT_FLOAT_EQ(e->GetRemainingTimeInSeconds(), 600.0f) << "no carried remainder";
        }
    }
}

TEST_F(EnergyTest, ThePeriodComesFromTheGameVariable) {
    struct Case {
        const char* value;
        // Only text that is wholly a positive number is taken. "12x" does not count as 12, and
        // zero or a negative value falls back to 600 as well.
        int period;
    } cases[] = {{"60", 60}, {"abc", 600}, {"0", 600}, {"", 600}, {"12x", 600}, {"-5", 600}};
    for (const auto& c : cases) {
        PluginsManager::SetGameVariables({{"EnergyRefillTimer", c.value}});
        auto e = Make(2);
        EXPECT_EQ(e->m_EnergyGenerationTime, c.period) << c.value;
        // The cases share one timer service and one timer name, so the countdown is stopped before
        // the next manager is made.
        e->StopTimer();
    }
    PluginsManager::SetGameVariables({{"EnergyRefillTimer", "60"}});
    auto e = Make(1);
    Pass(60s);
    EXPECT_EQ(e->PlayerEnergy(), 2);
}

TEST_F(EnergyTest, ACompletionAtFullEnergyAddsNothing) {
    auto e = Make(2);
    e->m_PlayerEnergy = 3;  // raised outside the operations
    int added = 0;
    e->OnPlayerEnergyAdded.Subscribe(this, 1, [&] { ++added; });
    // Writing the field did not stop the countdown that began at 2, so it completes with the
    // energy already full. Nothing is added, no event is raised, and the timer's key goes away
    // because no new countdown follows.
    Pass(600s);
    EXPECT_EQ(e->PlayerEnergy(), 3);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(Timers()->IsKeyExist(e->m_TimerName));
}

TEST_F(EnergyTest, TheCoreMakesTheManagerAndInitialisesItWithTheProfile) {
    gm->m_playerProfile->m_PlayerEnergy = 1;
    gm->m_EnergySystemManager = std::make_shared<Energy>();
    // The profile's energy must be set before this call, which initialises the manager from it.
    // ResetGame later lets go of the manager, so EnergySystem() turns null.
    gm->AfterPlayerProfileLoaded();
    ASSERT_NE(gm->EnergySystem(), nullptr);
    EXPECT_TRUE(gm->EnergySystem()->bInitialised);
    EXPECT_EQ(gm->EnergySystem()->PlayerEnergy(), 1);
    EXPECT_TRUE(gm->EnergySystem()->IsTimerRunning());
    gm->ResetGame();
    EXPECT_EQ(gm->EnergySystem(), nullptr);
}

}  // namespace
