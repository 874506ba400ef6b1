#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

// A saved player past the tutorial, stored at level 2 with the XP of level 3 (300) and the PvP tutorial
// seen: the home screen levels it up, and the shipped level table pays level 3 with 150 grind and 5 premium.
// Without a backend the road ends after the briefing; the shop's videos stop at the shipped 3 a day.
TEST(MenuRoadRun, TheMenuRoadClaimsTheLevelUpAndOpensEveryMenuItOwes) {
    testsupport::TempDir dir("menuroad");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("Player1XP", 300);
    engine::PlayerPrefs::SetInt("Player1Level", 2);
    engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
    engine::PlayerPrefs::Close();

    const auto run =
        apptest::RunGame({"--data-dir", data, "--autopilot", "--road", "menu", "--seed", "3"}, {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    int at = 0;
    // Each step in its order, printed as it is reached, with what it saw.
    for (const std::string step :
         {"'menu: level-up popup' reached", "'menu: level-up reward' reached", "the wallet rose by 155",
          "'menu: PlayerProfilePopUp' reached", "'menu: PlayerProfilePopUp closed' reached",
          "'menu: NewsFeedPopup' reached", "'menu: NewsFeedPopup closed' reached",
          "free video 1: premium rose by 5", "free video 3: premium rose by 5", "free video 4 refused",
          "free video 4 still refused", "the briefing shows Gunship_", "no backend named",
          "the road is done"}) {
        const int found = apptest::FindLine(lines, step, at);
        ASSERT_GE(found, at) << step << "\n" << run.output;
        at = found;
    }
    EXPECT_EQ(apptest::FindLine(lines, "no popup template named"), -1) << run.output;
    EXPECT_EQ(apptest::MissingContent(run), std::vector<std::string>{})
        << "the road finds all the content it asks for";
}

}  // namespace
