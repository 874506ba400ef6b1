#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

/// A player past the tutorial, saved in `dir`, with what `save` stores over the save: the menu road's run
/// on that folder.
apptest::GameRun MenuRoadOnASavedPlayer(const testsupport::TempDir& dir, const std::function<void()>& save) {
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    const auto first = apptest::FirstRunAfterTheTutorial(data, out);
    EXPECT_TRUE(first.Succeeded()) << first.output;
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
    save();
    engine::PlayerPrefs::Close();
    return apptest::RunGame({"--data-dir", data, "--autopilot", "--road", "menu", "--seed", "3"}, {}, out);
}

/// Each step printed in its order, as it is reached, with what it saw.
void ExpectStepsInOrder(const apptest::GameRun& run, const std::vector<std::string>& steps) {
    const auto lines = run.Lines();
    int at = 0;
    for (const auto& step : steps) {
        const int found = apptest::FindLine(lines, step, at);
        ASSERT_GE(found, at) << step << "\n" << run.output;
        at = found;
    }
}

// A saved player past the tutorial, stored at level 2 with the XP of level 3 (300) and the PvP tutorial
// seen: the home screen levels it up, and the shipped level table pays level 3 with 150 grind and 5 premium.
// Without a backend the news popup has no card and the road ends after the briefing; the shop's videos stop
// at the shipped 3 a day.
TEST(MenuRoadRun, TheMenuRoadClaimsTheLevelUpAndOpensEveryMenuItOwes) {
    testsupport::TempDir dir("menuroad");
    const auto run = MenuRoadOnASavedPlayer(dir, [] {
        engine::PlayerPrefs::SetInt("Player1XP", 300);
        engine::PlayerPrefs::SetInt("Player1Level", 2);
    });
    ASSERT_TRUE(run.Succeeded()) << run.output;
    ExpectStepsInOrder(
        run, {"'menu: level-up popup' reached", "'menu: level-up reward' reached", "the wallet rose by 155",
              "'menu: PlayerProfilePopUp' reached", "'menu: PlayerProfilePopUp closed' reached",
              "'menu: NewsFeedPopup' reached", "news: the feed brought no card",
              "'menu: NewsFeedPopup closed' reached", "free video 1: premium rose by 5",
              "free video 3: premium rose by 5", "free video 4 refused", "free video 4 still refused",
              "the briefing shows Gunship_", "no backend named", "the road is done"});
    EXPECT_EQ(apptest::FindLine(run.Lines(), "no popup template named"), -1) << run.output;
    EXPECT_EQ(apptest::MissingContent(run), std::vector<std::string>{})
        << "the road finds all the content it asks for";
}

// A saved player at level 4 (the first tier shows its trials from there) who has won the low-altitude weapon
// trial: the road opens the trial's briefing from the map and buys the lent heavy machine gun for the
// catalogue's 300 grind, or, a grind short, is refused with the wallet unchanged.
TEST(MenuRoadRun, TheMenuRoadBuysAWonTrialFromItsBriefingOrIsRefusedAShortWallet) {
    struct Case {
        int grind;
        std::vector<std::string> steps;
    };
    for (const Case& c :
         {Case{1000,
               {"trials on the map: T1_C2_TBB_W_LA", "'menu: trial briefing T1_C2_TBB_W_LA' reached",
                "the briefing sells mg_2_normal for 300 GRIND; the wallet holds 1000",
                "bought mg_2_normal from the briefing for 300 GRIND: 1000 -> 700; the launch is offered",
                "'menu: trial bought' reached", "the road is done"}},
          Case{299,
               {"the briefing sells mg_2_normal for 300 GRIND; the wallet holds 299",
                "the purchase is refused", "the wallet stays 299", "'menu: trial left' reached",
                "the road is done"}}}) {
        SCOPED_TRACE(c.grind);
        testsupport::TempDir dir("menuroadtrial");
        const auto run = MenuRoadOnASavedPlayer(dir, [&c] {
            engine::PlayerPrefs::SetInt("Player1Level", 4);
            engine::PlayerPrefs::SetInt("Player1XP", 700);
            engine::PlayerPrefs::SetInt("Player1Grind", c.grind);
            // The first tier's progress: its first cluster and the trial won, the second cluster open.
            const std::vector<std::string> won{"ftue_1", "ftue_2", "ftue_3", "T1_C1_P1_HA_Annihilate",
                                               "T1_C2_TBB_W_LA"};
            engine::PlayerPrefs::SetInt("Player10ClusterIndex", 2);
            engine::PlayerPrefs::SetInt("Player10MissionCount", static_cast<int>(won.size()));
            for (std::size_t j = 0; j < won.size(); ++j)
                engine::PlayerPrefs::SetString("Player10Mission" + std::to_string(j) + "_1_2", won[j]);
        });
        ASSERT_TRUE(run.Succeeded()) << run.output;
        ExpectStepsInOrder(run, c.steps);
        EXPECT_EQ(apptest::MissingContent(run), std::vector<std::string>{});
    }
}

}  // namespace
