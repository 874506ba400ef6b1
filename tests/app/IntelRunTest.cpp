#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

constexpr long long kStart = 1798761600;  // 2027-01-01 00:00 UTC

TEST(IntelRun, ASecondRunHalfAnHourLaterPaysTheAbsenceAtItsFirstTick) {
    testsupport::TempDir dir("intelrun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    // The first game plays the tutorial and starts the tick countdown; the second reaches the home screen
    // and collects the starting intel, so the vault has room.
    const auto tutorial = apptest::RunGame(
        {"--data-dir", data, "--start-time", std::to_string(kStart), "--seconds", "6", "--tutorial-played"},
        {}, out);
    ASSERT_TRUE(tutorial.Succeeded()) << tutorial.output;
    const auto first =
        apptest::RunGame({"--data-dir", data, "--start-time", std::to_string(kStart + 10), "--seconds", "8",
                          "--at", "6=press Canvas/UGUIHomeScreenPanel/Intel/Collect"},
                         {}, out);
    ASSERT_TRUE(first.Succeeded()) << first.output;
    ASSERT_GE(apptest::FindLine(first.Lines(),
                                "home screen: collected intel, 200 in the wallet, 0 left uncollected"),
              0)
        << first.output;
    EXPECT_EQ(apptest::FindLine(first.Lines(), "intel generator:"), -1) << first.output;

    const auto second = apptest::RunGame(
        {"--data-dir", data, "--start-time", std::to_string(kStart + 10 + 30 * 60), "--seconds", "6"}, {},
        out);
    ASSERT_TRUE(second.Succeeded()) << second.output;
    const auto lines = second.Lines();
    // The shipped first economy row earns 1 intel an hour: 30 whole minutes are half an intel.
    const int catchUp = apptest::FindLine(lines, "intel generator: catch-up of 30.");
    ASSERT_GE(catchUp, 0) << second.output;
    EXPECT_NE(lines[static_cast<std::size_t>(catchUp)].find(", 30 ticks"), std::string::npos)
        << second.output;
    EXPECT_GE(apptest::FindLine(lines, "intel generator: 0.50 intel generated (30 ticks), 0.50 uncollected",
                                catchUp),
              0)
        << second.output;
}

}  // namespace
