/*
 * Runs the game directly in a small menu scene, with no tutorial run before it, and compares the
 * full list of revealed screens with the expected one. Three presses go down the tree and three
 * back inputs return to the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

/// The lines that name a revealed screen, in order.
std::vector<std::string> Screens(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    const std::string mark = "menu screen: ";
    // Calling rfind with position 0 matches only at the start of the line, so a line that mentions
    // the mark further on is skipped. "menu screen: HomeMain" gives "HomeMain".
    for (const auto& line : lines)
        if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size()));
    return out;
}

TEST(MenuTreeRun, ScreensOpenTwoLevelsDeepAndTheBackKeyWalksBackToTheRoot) {
    testsupport::TempDir dir("menutree");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    const std::string store = "Canvas/UIGUIStoreScreen/";
    const auto run = apptest::RunGame({"--data-dir", data, "--scene", "MenuTreeTest", "--seconds", "4",
                                       "--at", "0.5=press Canvas/UGUIHomeScreenPanel/HomeMain/StoreButton",
                                       "--at", "1=press " + store + "StoreNavigationScreen/WeaponsButton",
                                       "--at", "1.5=press " + store + "WeaponScreen/WeaponInfo/FullButton",
                                       "--at", "2=back", "--at", "2.5=back", "--at", "3=back"},
                                      {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    // The lists must be equal, so an extra, repeated or missing screen fails the test, not just a
    // wrong order. Opening a screen with an initial child names two screens, while each back input
    // names one.
    EXPECT_EQ(
        Screens(run.Lines()),
        (std::vector<std::string>{"HomeMain", "UGUIHomeScreenPanel",            // the first screen
                                  "StoreNavigationScreen", "UIGUIStoreScreen",  // its initial child first
                                  "WeaponInfo", "WeaponScreen", "WeaponFullScreen",  // two levels deep
                                  "WeaponScreen", "StoreNavigationScreen",           // back on the store
                                  "UGUIHomeScreenPanel"}))                           // back on the root
        << run.output;
}

}  // namespace
