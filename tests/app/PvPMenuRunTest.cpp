/*
 * Plays the game twice on one data folder and checks the printed lines of a PvP search. The first
 * run creates the saved player, whose preferences are then raised so the menu can be reached. The
 * second run presses its way to the search, and its output must show the price, the payment, the
 * searching view and the not-found view in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

TEST(PvPMenuRun, ASearchPaidFromThePvPMenuFindsNobodyWithoutTheAccountController) {
    testsupport::TempDir dir("pvpmenurun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());
    // A saved player of level 3 who has seen the PvP tutorial: the map's PvP button opens the PvP menu.
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("Player1XP", 2000);
    engine::PlayerPrefs::SetInt("Player1Level", 3);
    engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
    // Closed before the second run, which opens the same folder and has to find these values
    // there.
    engine::PlayerPrefs::Close();

    const std::string map = "Canvas/UGUIMapScreen/";
    // The last press gives the output a line stamped 70.50 s to measure against, and ending at 75
    // s leaves about 4 s for the view due near 71 s.
    const auto run = apptest::RunGame(
        {"--data-dir", data, "--seconds", "75", "--at", "6=press Canvas/UGUIHomeScreenPanel/Intel/Collect",
         "--at", "6.5=press Canvas/Header/Navigation", "--at",
         "7=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign", "--at",
         "9=press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose", "--at",
         "10=press " + map + "TierList/PvpButton", "--at", "11=press " + map + "UGUIPVPScreenPanel/FindMatch",
         "--at", "70.5=press Canvas/Clock"},
        {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int home = apptest::FindLine(lines, "menu screen: UGUIHomeScreenPanel");
    const int pvp = apptest::FindLine(lines, "menu screen: UGUIPVPScreenPanel", home);
    ASSERT_GE(home, 0) << run.output;
    ASSERT_GT(pvp, home) << run.output;
    // Each lookup starts from the line found before it, and a missing line gives -1, so the
    // greater-than checks below prove both presence and order.
    const int price = apptest::FindLine(lines, "pvp menu: search price 1 intel", pvp);
    const int paid = apptest::FindLine(lines, "pvp menu: search paid, 1 intel; wallet ", price);
    const int search = apptest::FindLine(lines, "menu screen: UGUIFindMatchScreen(New)", paid);
    const int searching = apptest::FindLine(lines, "find match: searching", search);
    const int notFound = apptest::FindLine(lines, "find match: not found", searching);
    EXPECT_GT(price, pvp) << run.output;
    EXPECT_GT(paid, price) << run.output;
    EXPECT_GT(search, paid);
    EXPECT_GT(searching, search);
    ASSERT_GT(notFound, searching) << run.output;
    // The search started at 11 s: the not-found view comes a minute later, not before.
    const int mark = apptest::FindLine(lines, "input at 70.50 s", searching);
    EXPECT_GT(mark, searching);
    // Coming after the mark means at least 59.5 s of searching, from 11 to 70.5.
    EXPECT_GT(notFound, mark) << run.output;
}

}  // namespace
