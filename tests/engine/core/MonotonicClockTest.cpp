#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/MonotonicClock.h"

using engine::MonotonicClock;
using namespace std::chrono_literals;

namespace {

class MonotonicClockTest : public ::testing::Test {
protected:
    void TearDown() override { MonotonicClock::UseSystem(); }
};

TEST_F(MonotonicClockTest, ATimeOutOnTheHeldClockExpiresWhenAdvancedPastItWithoutWaiting) {
    MonotonicClock::Freeze();
    ASSERT_TRUE(MonotonicClock::frozen());
    const auto start = MonotonicClock::Now();
    const auto deadline = start + 30s;
    EXPECT_EQ(MonotonicClock::Now(), start);  // held: real time passing does not move it
    MonotonicClock::Advance(30s - 1ms);
    EXPECT_LT(MonotonicClock::Now(), deadline);
    EXPECT_DOUBLE_EQ(MonotonicClock::MillisSince(start), 29'999.0);
    MonotonicClock::Advance(1ms);
    EXPECT_GE(MonotonicClock::Now(), deadline);  // the boundary itself has expired
    EXPECT_DOUBLE_EQ(MonotonicClock::SecondsSince(start), 30.0);
    MonotonicClock::Advance(-5s);  // a held clock never runs backwards
    EXPECT_DOUBLE_EQ(MonotonicClock::SecondsSince(start), 30.0);
}

TEST_F(MonotonicClockTest, ReleasedClockContinuesFromTheHeldReadingAndRunsFree) {
    const auto before = MonotonicClock::Now();
    EXPECT_FALSE(MonotonicClock::frozen());
    MonotonicClock::Advance(1h);  // holds and moves an hour past the system reading
    const auto held = MonotonicClock::Now();
    EXPECT_GE(held - before, 1h);
    MonotonicClock::UseSystem();
    EXPECT_FALSE(MonotonicClock::frozen());
    const auto after = MonotonicClock::Now();
    EXPECT_GE(after, held);  // no step back to the system's own reading
    EXPECT_LT(after - held, 1min);
}

}  // namespace
