#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/IntelGenerator.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono;

/// The shipped catalogue's economy rows used here: hourly rate and cap of uncollected intel.
constexpr float kRate_1_2 = 3.0f, kLimit_1_2 = 400.0f;  // "EconomyUp_1_2"
constexpr float kRate_2_1 = 5.0f, kLimit_2_1 = 600.0f;  // "EconomyUp_2_1"

/// Runs of the game in one data folder: each launch reads the saved timers and loads the profile the way
/// the game state does; a quit saves the timers and moves the wall clock on by the absence.
class IntelGeneratorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::SetLocalOffset(minutes(0));
        engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        profile = std::make_shared<PlayerProfile>();
        profile->SetEconomyData(1, 2, "EconomyUp_1_2");
    }
    void TearDown() override {
        engine::World::Reset();
        AsyncController::Instance().m_timeManager.reset();
        engine::WallClock::UseSystem();
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    void Launch() {
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        timers->Init();
        AsyncController::Instance().m_timeManager = timers;
        gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
        gm->m_playerProfile = profile;
        gm->m_intelGenerator = std::make_shared<IntelGenerator>();
        gm->AfterPlayerProfileLoaded();
        gm->m_intelGenerator->OnIntelGenerated.Subscribe(this, 1, [this](float amount) {
            ++deliveries;
            last = amount;
        });
    }
    void Quit(duration<double> away) {
        timers->SaveData(*timers);
        engine::World::Reset();
        AsyncController::Instance().m_timeManager.reset();
        engine::WallClock::Advance(duration_cast<system_clock::duration>(away));
        deliveries = 0;
    }
    /// Game time in frames of a quarter second.
    void Seconds(double s) { Frames(static_cast<int>(s * 4), 0.25); }

    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<TimerManager> timers;
    GlobalManager* gm = nullptr;
    int deliveries = 0;
    float last = -1.0f;
};

TEST_F(IntelGeneratorTest, TheCountdownIsKeyedByThePlayerAndEachMinutePaysOneTickOfTheHourlyRate) {
    Launch();
    EXPECT_TRUE(timers->IsKeyExist("IntelGeneration|Player1IntelGenerator"));
    EXPECT_FALSE(timers->IsKeyExist("IntelGeneration|IntelGenerator"));
    Seconds(59);
    EXPECT_EQ(deliveries, 0);
    Seconds(1.5);  // the first tick, with its catch-up: a minute since registration is one tick
    EXPECT_EQ(deliveries, 1);
    EXPECT_FLOAT_EQ(last, kRate_1_2 / 60.0f);
    Seconds(60);
    EXPECT_EQ(deliveries, 2);
    EXPECT_FLOAT_EQ(last, kRate_1_2 / 60.0f);
    EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, 2 * kRate_1_2 / 60.0f);
}

TEST_F(IntelGeneratorTest, TheFirstTickAfterALaunchPaysEveryWholeMinuteOfTheAbsenceUpToAThousand) {
    struct Case {
        duration<double> away;
        int ticks;
    };
    // Registered at the first launch; 20 s of play, then the absence; the tick comes at once on the launch.
    for (const Case& c : {Case{seconds(10), 1}, Case{minutes(5), 5}, Case{duration<double>(30.9 * 60), 30},
                          Case{hours(16) + minutes(39), 999}, Case{hours(20), 1000}}) {
        SCOPED_TRACE(duration<double>(c.away).count());
        engine::PlayerPrefs::DeleteAll();
        profile->m_uncollectedIntel = 0;
        Launch();
        Seconds(20);
        Quit(c.away);
        Launch();
        Seconds(c.away > seconds(60) ? 0.5 : 60);
        ASSERT_EQ(deliveries, 1);
        EXPECT_FLOAT_EQ(last, c.ticks * kRate_1_2 / 60.0f);
        EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, c.ticks * kRate_1_2 / 60.0f);
        // The multiplier is spent: the next minute pays one tick.
        Seconds(60);
        EXPECT_EQ(deliveries, 2);
        EXPECT_FLOAT_EQ(last, kRate_1_2 / 60.0f);
        Quit(seconds(0));
    }
}

TEST_F(IntelGeneratorTest, AReturnFromTheBackgroundPaysOneTickWhateverThePause) {
    Launch();
    Seconds(61);
    ASSERT_EQ(deliveries, 1);
    gm->OnApplicationPause(true);
    engine::WallClock::Advance(hours(3));
    gm->OnApplicationPause(false);
    Seconds(0.5);
    EXPECT_EQ(deliveries, 2);
    EXPECT_FLOAT_EQ(last, kRate_1_2 / 60.0f);
}

TEST_F(IntelGeneratorTest, UncollectedIntelStopsAtTheEconomyRowsLimit) {
    for (float before : {kLimit_1_2 - 1.0f, kLimit_1_2}) {
        SCOPED_TRACE(before);
        engine::PlayerPrefs::DeleteAll();
        profile->m_uncollectedIntel = before;
        Launch();
        Seconds(20);
        Quit(hours(20));  // 1000 ticks: 50 intel
        Launch();
        Seconds(0.5);
        ASSERT_EQ(deliveries, 1);
        EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, kLimit_1_2);
        Seconds(60);
        EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, kLimit_1_2);
        Quit(seconds(0));
    }
}

TEST_F(IntelGeneratorTest, RateAndLimitFollowTheEconomyRecordsKeyAfterALevelUp) {
    // After a tier level-up the record names the new tier's row while its tier index stays 1: the row at
    // level 1 of the first tier would give 2 an hour and a cap of 300.
    profile->SetEconomyData(1, 1, "EconomyUp_2_1");
    profile->m_uncollectedIntel = kLimit_2_1 - 10.0f;
    Launch();
    Seconds(61);
    ASSERT_EQ(deliveries, 1);
    EXPECT_FLOAT_EQ(last, kRate_2_1 / 60.0f);
    Quit(hours(20));
    Launch();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, kLimit_2_1);
}

TEST_F(IntelGeneratorTest, WithoutAnEconomyKeyTicksDeliverNothingButKeepRunning) {
    profile->SetEconomyData(1, 0, "");
    profile->m_uncollectedIntel = 5.0f;
    Launch();
    Seconds(121);
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(last, 0.0f);
    EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, 5.0f);
    EXPECT_TRUE(timers->IsKeyExist(IntelGenerator::TimerKey()));
}

TEST_F(IntelGeneratorTest, ATickMarksTheProfileAsChangedLocally) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        engine::PlayerPrefs::DeleteAll();
        Launch();
        Seconds(30);
        // The mark as an upload confirmed since the start leaves it, or as a store that never held it.
        if (saved)
            engine::PlayerPrefs::SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 0);
        else
            engine::PlayerPrefs::DeleteKey("RA4ZU.HAS_LOCAL_MODIFICATIONS");
        Seconds(1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", -1), saved ? 0 : -1)
            << "nothing changed before the tick";
        Seconds(30);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", -1), 1);
        Quit(seconds(0));
    }
}

TEST_F(IntelGeneratorTest, AStoppedGeneratorDeliversNothing) {
    Launch();
    gm->m_intelGenerator->SetIsWorking(false);
    Seconds(121);
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(profile->m_uncollectedIntel, 0.0f);
}

}  // namespace
