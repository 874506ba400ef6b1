#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

/// Runs the game executable with `args` and returns what it printed, line by line, and its exit status.
struct GameRun {
    std::vector<std::string> lines;
    int status = -1;
};

GameRun RunGame(const std::string& args) {
    GameRun run;
    const std::string command = std::string("'") + HOVREN_EXE + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) run.lines.push_back(line);
    run.status = ::pclose(pipe);
    return run;
}

}  // namespace

TEST(SeededRun, TwoRunsWithOneSeedPrintIdenticalLines) {
    // Same inputs both times: one seed, one start date, one frame count, and a fresh data folder at the same
    // path. The plug-ins' device log is printed too: it carries their timings and worker-thread lines.
    testsupport::TempDir dir("seeded-run");
    const std::string data = (dir.path() / "data").string();
    const std::string args =
        "--seed 7 --start-time 1798761600 --frames 400 --verbose --data-dir '" + data + "'";
    const GameRun first = RunGame(args);
    std::filesystem::remove_all(data);
    const GameRun second = RunGame(args);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    ASSERT_GT(first.lines.size(), 5u);
    EXPECT_NE(first.lines.front().find("seed 7"), std::string::npos) << first.lines.front();
    for (size_t i = 0; i < std::min(first.lines.size(), second.lines.size()); ++i)
        ASSERT_EQ(first.lines[i], second.lines[i]) << "line " << i + 1;
    EXPECT_EQ(first.lines.size(), second.lines.size());
}
