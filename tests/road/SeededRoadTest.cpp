#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "road/RoadChecks.h"
#include "support/TempDir.h"

namespace {

using roadtest::kQuiet;
using roadtest::Lines;
using roadtest::WithoutFolder;

TEST(SeededRoad, HoldsABareKeyTellsTextsFromObjectPaths) {
    EXPECT_TRUE(roadtest::HoldsABareKey("result overlay title: key_victory"));
    EXPECT_TRUE(roadtest::HoldsABareKey("popup: KEY_About / text"));
    EXPECT_FALSE(
        roadtest::HoldsABareKey("autopilot: press Canvas/LandingBottomBar/Layout2/key_store_weapons/Button"));
    EXPECT_FALSE(roadtest::HoldsABareKey("result overlay title: VICTORY"));
}

// Two new players on one seed, side by side on a loaded machine, with no start date given: the run's clock
// starts at the real present and moves with the frames, so every timer, catch-up and countdown repeats.
TEST(SeededRoad, TwoAutopilotRunsWithOneSeedPrintTheSameLines) {
    testsupport::TempDir dir("road-seeded");
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    auto run = [&](const std::string& data, const std::string& out) {
        return apptest::RunGame({"--autopilot", "--data-dir", data, "--seed", "11", "--seconds", "150"},
                                kQuiet, out);
    };
    auto second = std::async(std::launch::async, [&] { return run(b, (dir.path() / "b.txt").string()); });
    const auto first = run(a, (dir.path() / "a.txt").string());
    const auto twin = second.get();
    // The road is cut short by the time limit: the run ends before it is done.
    ASSERT_EQ(WEXITSTATUS(first.status), 3) << first.output;
    ASSERT_EQ(WEXITSTATUS(twin.status), 3) << twin.output;
    const Lines lines = WithoutFolder(first, a), twinLines = WithoutFolder(twin, b);
    // Far enough for the timers that read the date: the intel generator's catch-up on the home screen.
    EXPECT_GE(roadtest::Find(lines, "intel generator: catch-up of "), 0) << first.output;
    for (std::size_t i = 0; i < std::min(lines.size(), twinLines.size()); ++i)
        ASSERT_EQ(lines[i], twinLines[i]) << "line " << i + 1;
    EXPECT_EQ(lines.size(), twinLines.size());
    // Analytics events name objectives by their keys, as the reports expect; no player reads them.
    for (const auto& line : lines) {
        if (line.rfind("analytics: ", 0) != 0) {
            EXPECT_FALSE(roadtest::HoldsABareKey(line)) << line;
        }
    }
}

}  // namespace
