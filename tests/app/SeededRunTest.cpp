#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <future>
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

namespace {

/// A run's lines with what names its own folder and device (made from the folder's path) taken out.
std::vector<std::string> Normalised(const apptest::GameRun& run, const std::string& folder) {
    std::vector<std::string> out;
    for (auto line : run.Lines()) {
        for (auto at = line.find(folder); at != std::string::npos; at = line.find(folder))
            line.replace(at, folder.size(), "DATA");
        for (auto at = line.find("desktop-"); at != std::string::npos; at = line.find("desktop-", at + 1))
            line.replace(at + 8, std::min<std::size_t>(16, line.size() - at - 8), "ID");
        out.push_back(line);
    }
    return out;
}

}  // namespace

TEST(SeededRun, TheStartTimeMovesEveryPrintedDate) {
    // Two start dates, one with a named offset (the same instant as 22:30 UTC), side by side. Epoch seconds
    // by `date -u -d ... +%s`: 2027-01-01T00:00:00Z is 1798761600, 2031-07-15T22:30:00Z is 1941921000.
    testsupport::TempDir dir("start-time");
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    auto run = [&](const std::string& data, const std::string& start, const std::string& out) {
        return apptest::RunGame(
            {"--seed", "3", "--start-time", start, "--frames", "400", "--verbose", "--data-dir", data},
            {"TZ=UTC", "ASAN_OPTIONS=detect_leaks=0"}, (dir.path() / out).string());
    };
    auto later = std::async(std::launch::async, [&] { return run(b, "2031-07-16T04:00:00+05:30", "b.txt"); });
    const apptest::GameRun first = run(a, "2027-01-01", "a.txt");
    const apptest::GameRun second = later.get();
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const auto one = Normalised(first, a), two = Normalised(second, b);
    ASSERT_EQ(one.size(), two.size());
    // Every line that differs is a date, and each run's date is its own start's.
    int dates = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i] == two[i]) continue;
        ++dates;
        const bool stamped = one[i].find("179876160") != std::string::npos ||   // milliseconds since 1970
                             one[i].find("Data_1_0_0_0") != std::string::npos;  // day, hour, minute, second
        EXPECT_TRUE(stamped) << one[i];
        const bool stampedToo = two[i].find("194192100") != std::string::npos ||
                                two[i].find("Data_15_22_30_0") != std::string::npos;
        EXPECT_TRUE(stampedToo) << two[i];
    }
    // The session's start is the run's start, a few frames on.
    EXPECT_GE(apptest::FindLine(one, "SetSessionStartTime()->>Time: 1798761600"), 0) << first.output;
    EXPECT_GE(apptest::FindLine(two, "SetSessionStartTime()->>Time: 1941921000"), 0) << second.output;
    // The plug-ins' debug log is on in a debug build only; its dated lines are the debug copy of the shipped
    // game variables, named for the day and time, and the timer's first stopwatch start.
#ifdef NDEBUG
    constexpr bool pluginsLog = false;
#else
    constexpr bool pluginsLog = true;
#endif
    const std::string logger = std::string("Plugins Logger: ") + (pluginsLog ? "True" : "False");
    EXPECT_GE(apptest::FindLine(one, logger), 0) << first.output;
    const struct {
        const char *first, *second;
    } debugDates[] = {{"Debug_Data/GVDefaultData_1_0_0_0.txt", "Debug_Data/GVDefaultData_15_22_30_0.txt"},
                      {"Setting serverTime: 179876160", "Setting serverTime: 194192100"}};
    for (const auto& d : debugDates) {
        EXPECT_EQ(apptest::FindLine(one, d.first) >= 0, pluginsLog) << d.first;
        EXPECT_EQ(apptest::FindLine(two, d.second) >= 0, pluginsLog) << d.second;
    }
    EXPECT_GE(dates, pluginsLog ? 3 : 1);
}

TEST(SeededRun, AStartTimeThatIsNoDateStopsTheRun) {
    testsupport::TempDir dir("start-time-bad");
    for (const char* bad : {"2027-13-01", "2027-02-30", "2027-01-01T24:00", "2027-01-01T10:00+5", "yesterday",
                            "9999-01-01", "99999999999"}) {
        const auto run = apptest::RunGame({"--start-time", bad, "--frames", "1", "--data-dir", dir.str()},
                                          {"ASAN_OPTIONS=detect_leaks=0"}, (dir.path() / "out.txt").string());
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << bad << "\n" << run.output;
    }
}
