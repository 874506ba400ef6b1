/*
 * Tests countdowns that are registered under a key, advanced once per frame, and saved to
 * PlayerPrefs as text so that they outlive a restart. The fixture freezes the wall clock at 10:00
 * and passes engine frames to the manager through a small component, so frame time and wall time
 * move separately. A restart is played by saving, advancing the wall clock and calling Start()
 * again, which builds a new manager from the stored text. The date parser and formatter behind
 * that text are tested at the end.
 */
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/DateTimeText.h"
#include "core/persistence/TimerManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace std::chrono;
using Unit = TimerManager::eUnitType;

namespace {

// Links the engine's frame loop to the manager, which is a plain object and gets no Update call
// from the engine itself.
class TimerTicker : public engine::Behaviour {
public:
    // Not owned: the fixture holds the manager and points this at the new one on each Start().
    TimerManager* manager = nullptr;
    void Update() override {
        if (manager) manager->Update();
    }
};
ENGINE_COMPONENT(TimerTicker) {}

class TimerManagerTest : public testsupport::EngineTest {
protected:
    // The order matters. Stored countdowns are deleted and the clock is frozen before Start(),
    // because the manager takes its time from the wall clock when built and loads the stored text
    // in Init().
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::SetLocalOffset(minutes(0));
        engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
        Start();
    }
    void TearDown() override {
        // The clock is shared by the whole process, so it goes back to system time here; otherwise
        // later tests would run on the frozen date.
        engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    /// A fresh manager as at start-up: built on the wall clock, loaded and adjusted.
    void Start() {
        mgr = std::make_unique<TimerManager>(engine::WallClock::Now());
        mgr->Init();
        // One ticker serves every restart. A second one would call Update twice per frame and run
        // the countdowns at double speed.
        if (!ticker) ticker = engine::GameObject::Create("ticker")->AddComponent<TimerTicker>();
        ticker->manager = mgr.get();
    }
    std::unique_ptr<TimerManager> mgr;
    TimerTicker* ticker = nullptr;
};

TEST_F(TimerManagerTest, ZeroSecondsFiresAtOnceWhileZeroMinutesWaitsForATick) {
    int fired = 0;
    mgr->RegisterTimeEvent(
        "now", [&] { ++fired; }, Unit::SECONDS, 0, false);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(mgr->IsKeyExist("now"));
    // -1 cannot be an elapsed time, so finding 0 afterwards proves that the callback ran and was
    // given zero.
    float with = -1;
    mgr->RegisterTimeEvent("now2", std::function<void(float)>([&](float s) { with = s; }), Unit::SECONDS, 0,
                           false, 0);
    EXPECT_EQ(with, 0.0f);

    mgr->RegisterTimeEvent(
        "min", [&] { ++fired; }, Unit::MINUTES, 0, false);
    EXPECT_TRUE(mgr->IsKeyExist("min"));
    EXPECT_EQ(fired, 1);
    // A countdown of zero minutes is stored first and completes in the next frame, unlike zero
    // seconds, which completes inside the register call and is never listed.
    Frames(1);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(mgr->IsKeyExist("min"));
}

TEST_F(TimerManagerTest, ReRegisteringKeepsTheCountdownUnlessOverridden) {
    int first = 0, second = 0;
    mgr->RegisterTimeEvent(
        "k", [&] { ++first; }, Unit::SECONDS, 10, false);
    const auto end = mgr->GetEndTime("k");
    // 30 frames of 0.1 s use up 3 of the 10 seconds, which leaves the 7 checked below.
    Frames(30, 0.1);
    // With the last argument false, the existing end time wins and the new length of 5 minutes is
    // ignored.
    mgr->RegisterTimeEvent(
        "k", [&] { ++second; }, Unit::MINUTES, 5, false);
    EXPECT_EQ(mgr->GetEndTime("k"), end);
    EXPECT_NEAR(mgr->GetTimeRemainingInSeconds("k"), 7.0f, 0.01f);
    EXPECT_EQ(mgr->timers().size(), 1u);
    // With true the countdown starts again at 60 seconds, and the callback of the first
    // registration is gone.
    mgr->RegisterTimeEvent(
        "k", [&] { ++second; }, Unit::MINUTES, 1, true);
    EXPECT_FLOAT_EQ(mgr->GetTimeRemainingInSeconds("k"), 60.0f);
    // 605 frames of 0.1 s make 60.5 s, just past the new end.
    Frames(605, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// All three countdowns end in the same frame. The callback of "a" removes "c" before its turn and
// adds "late", which still completes in that frame, so the manager's walk over its list has to
// cope with entries that vanish or appear during a callback.
TEST_F(TimerManagerTest, CountdownsEndingTogetherCompleteInListOrderAndCallbacksMayChangeTheList) {
    std::vector<std::string> order;
    mgr->RegisterTimeEvent(
        "a",
        [&] {
            order.push_back("a:" + mgr->Current()->m_key);
            mgr->RemoveTimerForKey("c");
            mgr->RegisterTimeEvent(
                "late", [&] { order.push_back("late"); }, Unit::MINUTES, 0, false);
        },
        Unit::SECONDS, 1, false);
    mgr->RegisterTimeEvent(
        "b", [&] { order.push_back("b"); }, Unit::SECONDS, 1, false);
    int cancelled = 0;
    mgr->RegisterTimeEvent(
        "c", [&] { order.push_back("c"); }, Unit::SECONDS, 1, false);
    // Index 2 is "c", the third one registered. Removing it reports a cancellation instead of a
    // completion.
    mgr->timers()[2]->m_OnTimerCancelled = [&] { ++cancelled; };
    Frames(1, 1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"a:a", "b", "late"}));
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(mgr->timers().empty());
}

TEST_F(TimerManagerTest, TicksOnUnscaledTimeSoThePauseDoesNotStopIt) {
    bool fired = false;
    mgr->RegisterTimeEvent(
        "p", [&] { fired = true; }, Unit::SECONDS, 2, false);
    engine::Time::SetTimeScale(0);
    // 25 frames of 0.1 s are 2.5 s of unscaled time, past the 2 s countdown, while scaled time
    // stands still.
    Frames(25, 0.1);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(fired);
}

TEST_F(TimerManagerTest, ClockAdvancesInWholeSecondsAndDropsTheExcess) {
    // Two frames of 1.5 s move the manager's clock by one second in all: the first merely fills
    // the counter, and the second adds a second and throws the rest away.
    const auto t0 = mgr->CurrentTime;
    Frames(1, 1.5);  // counter 1.5
    EXPECT_EQ(mgr->CurrentTime, t0);
    Frames(1, 1.5);  // one second, counter reset
    EXPECT_EQ(mgr->CurrentTime, t0 + seconds(1));
}

TEST_F(TimerManagerTest, SurvivesARestartWithTheWallClockMovedOnAndCatchesUp) {
    mgr->RegisterTimeEvent(
        "IntelGeneration|Player1IntelGenerator", [] {}, Unit::MINUTES, 1, false);
    mgr->RegisterTimeEvent(
        "long", [] {}, Unit::HOURS, 2, false);
    // 41 frames of 0.5 s leave 60 - 20.5 = 39.5 and 7200 - 20.5 = 7179.5, the fifth field of each
    // record below. Before it stand the key, the end, the start and the full length in seconds.
    Frames(41, 0.5);  // 20.5 s
    mgr->SaveData(*mgr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TimerManager"),
              "IntelGeneration|Player1IntelGenerator~12/26/2026 10:01:00~12/26/2026 10:00:00~60~39.5~0;"
              "long~12/26/2026 12:00:00~12/26/2026 10:00:00~7200~7179.5~0;");

    // The wall clock now reads 10:30. The end of "long" at 12:00 is 5400 s away, so what remains
    // is worked out from the stored end date and not from the stored 7179.5.
    engine::WallClock::Advance(minutes(30));
    Start();
    ASSERT_EQ(mgr->timers().size(), 2u);
    EXPECT_EQ(mgr->GetTimeRemainingInSeconds("IntelGeneration|Player1IntelGenerator"), 0.0f);
    EXPECT_FLOAT_EQ(mgr->GetTimeRemainingInSeconds("long"), 5400.0f);
    // Loaded countdowns have no callbacks: the run-out one waits for its owner.
    Frames(3);
    EXPECT_TRUE(mgr->IsTimeOver("IntelGeneration|Player1IntelGenerator"));
    float elapsed = -1;
    // Registering the loaded key again, without override, supplies the missing callback. The
    // elapsed time it receives runs from the stored start at 10:00 to 10:30, hence 1800 and not
    // the length of 60.
    mgr->RegisterTimeEvent("IntelGeneration|Player1IntelGenerator",
                           std::function<void(float)>([&](float s) { elapsed = s; }), Unit::MINUTES, 1, false,
                           0);
    Frames(1);
    EXPECT_FLOAT_EQ(elapsed, 1800.0f);
    EXPECT_FALSE(mgr->IsKeyExist("IntelGeneration|Player1IntelGenerator"));
    EXPECT_EQ(mgr->GetAllIncompleteTimers().size(), 1u);
}

TEST_F(TimerManagerTest, StoredTextUsesInvariantNumbersAndNoEmptyRecords) {
    mgr->SaveData(*mgr);
    // The fallback "x" shows that an empty list is stored as empty text and that the key is not
    // simply absent.
    EXPECT_EQ(engine::PlayerPrefs::GetString("TimerManager", "x"), "");
    mgr->RegisterTimeEvent(
        "q", [] {}, Unit::SECONDS, 90.25f, false);
    mgr->RegisterTimeEvent(
        "one", [] {}, Unit::SECONDS, 1, false);
    // The fraction is written with a point in both the length and the remaining time.
    EXPECT_NE(mgr->SerializedText().find("~90.25~90.25~0;"), std::string::npos);
    // Exactly one second left is not "incomplete".
    ASSERT_EQ(mgr->GetAllIncompleteTimers().size(), 1u);
    EXPECT_EQ(mgr->GetAllIncompleteTimers()[0]->m_key, "q");
    mgr->SaveData(*mgr);
    Start();
    EXPECT_EQ(mgr->timers().size(), 2u);
}

TEST_F(TimerManagerTest, OldCultureDatesStillLoadAndBadRecordsAreSkippedWithALoggedLine) {
    engine::PlayerPrefs::SetString("TimerManager",
                                   "old~12/26/2026 10:05:00 AM~12/26/2026 9:59:00 AM~360~300~0;"
                                   "short~12/26/2026 10:05:00~60;"
                                   "garbled~yesterday~12/26/2026 10:00:00~60~60~0;"
                                   "nan~12/26/2026 10:05:00~12/26/2026 10:00:00~sixty~60~0;"
                                   "pm~12/26/2026 1:00:00 PM~12/26/2026 12:00:00 PM~3600~3600~0; ;");
    // Start() loads the text set above. "short" lacks fields, "garbled" has a bad date and "nan" a
    // bad number, which makes the three logged lines; the blank record and the empty tail are
    // passed over without one.
    Start();
    ASSERT_EQ(mgr->timers().size(), 2u);
    EXPECT_FLOAT_EQ(mgr->GetTimeRemainingInSeconds("old"), 300.0f);
    // From 10:00 to 1 PM is three hours. The stored 3600 is overruled by the end date.
    EXPECT_FLOAT_EQ(mgr->GetTimeRemainingInSeconds("pm"), 3.0f * 3600.0f);
    EXPECT_EQ(CountLogged("skipped an unreadable saved countdown"), 3);
    // Saving again brings old dates into the current form: 24 hours, two digits for the hour, no
    // AM or PM.
    mgr->SaveData(*mgr);
    EXPECT_NE(
        engine::PlayerPrefs::GetString("TimerManager").find("old~12/26/2026 10:05:00~12/26/2026 09:59:00~"),
        std::string::npos);
}

TEST_F(TimerManagerTest, UnknownKeysAnswerEmpty) {
    EXPECT_FALSE(mgr->IsTimeOver("none"));
    EXPECT_EQ(mgr->GetTimeRemainingInSeconds("none"), 0.0f);
    EXPECT_FALSE(mgr->GetEndTime("none"));
    // There is nothing to compare here: removing an unknown key has to return without failing.
    mgr->RemoveTimerForKey("none");
}

TEST(DateTimeTextTest, FormatsAndParsesEachForm) {
    const auto t = sys_days{2026y / 3 / 7} + hours(17) + minutes(4) + seconds(9);
    EXPECT_EQ(DateTimeText::Format(t), "03/07/2026 17:04:09");
    for (const char* text :
         {"03/07/2026 17:04:09", "3/7/2026 5:04:09 PM", "2026-03-07T17:04:09", " 2026-03-07 17:04:09 "})
        EXPECT_EQ(DateTimeText::Parse(text), t) << text;
    // 12 AM is hour 0, so the result is the start of the day.
    EXPECT_EQ(DateTimeText::Parse("3/7/2026 12:00:00 AM"), sys_days{2026y / 3 / 7});
    // Parse gives an empty result for an impossible month, for hour 13 together with PM, and for a
    // time without seconds.
    for (const char* bad : {"", "13/40/2026 10:00:00", "3/7/2026 13:00:00 PM", "3/7/2026 10:00", "nonsense"})
        EXPECT_FALSE(DateTimeText::Parse(bad)) << bad;
}

}  // namespace
