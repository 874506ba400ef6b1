#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(SeededRun, TwoRunsWithOneSeedPrintIdenticalLines) {
    // Same inputs both times: one seed, one start date, one frame count, and a fresh data folder at the same
    // path. The plug-ins' device log is printed too: it carries their timings and worker-thread lines.
    testsupport::TempDir dir("seeded-run");
    const std::string data = (dir.path() / "data").string();
    const std::vector<std::string> args{"--seed", "7",         "--start-time", "1798761600", "--frames",
                                        "400",    "--verbose", "--data-dir",   data};
    const std::string out = (dir.path() / "out.txt").string();
    const apptest::GameRun firstRun = apptest::RunGame(args, {}, out);
    std::filesystem::remove_all(data);
    const apptest::GameRun secondRun = apptest::RunGame(args, {}, out);
    ASSERT_EQ(firstRun.status, 0);
    ASSERT_EQ(secondRun.status, 0);
    const std::vector<std::string> first = firstRun.Lines(), second = secondRun.Lines();
    ASSERT_GT(first.size(), 5u);
    EXPECT_NE(first.front().find("seed 7"), std::string::npos) << first.front();
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        ASSERT_EQ(first[i], second[i]) << "line " << i + 1;
    EXPECT_EQ(first.size(), second.size());
}
