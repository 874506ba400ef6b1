/*
 * Checks that the menu opens on the home screen, that the header opens and closes the navigation
 * popup, and that a changed setting outlives the game. Three runs share one data folder: the first
 * gets past the tutorial, the second switches the music, and the third only opens the settings to
 * read back what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

TEST(MenuRun, TheMenuOpensHomeWithTheWalletAndTheHeaderOpensTheNavigation) {
    testsupport::TempDir dir("menurun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    // The first run plays the tutorial through; the later ones start in the menu.
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());

    const std::string nav = "Canvas/Viewport/GlobalNavigationPopup(Clone)/";
    const std::string header = "Canvas/Header/Navigation";
    const std::string settings = "Canvas/Viewport/SettingsPopup(Clone)/";
    const auto second =
        apptest::RunGame({"--data-dir", data, "--seconds", "10", "--at", "6=press " + header, "--at",
                          "6.5=back", "--at", "7=press " + header, "--at", "7.5=press " + nav + "Settings",
                          "--at", "8=press " + settings + "Music", "--at", "8.5=press " + settings + "Done"},
                         {}, out);
    ASSERT_TRUE(second.Succeeded()) << second.output;
    const auto lines = second.Lines();
    const int menu = apptest::FindLine(lines, "scene 'MainUI' loaded");
    // The searches that follow start at the menu's scene, so this one must succeed before they
    // mean anything.
    ASSERT_GE(menu, 0) << second.output;
    const int home = apptest::FindLine(lines, "menu screen: UGUIHomeScreenPanel", menu);
    EXPECT_GE(home, 0);
    EXPECT_GE(apptest::FindLine(lines, "header wallet: 1000 grind, 5 premium, 0 intel", menu), 0);
    // The variable holds the line of the first header press, the start for finding the popup that
    // press opens.
    const int back = apptest::FindLine(lines, "input at 6.00 s: press " + header, menu);
    const int opened = apptest::FindLine(lines, "popup opened: GlobalNavigationPopup", back);
    const int closed = apptest::FindLine(lines, "Destroy popup=GlobalNavigationPopup(Clone)", opened);
    ASSERT_GT(opened, back);
    // The popup must open before the back input at 6.5 s. A missing input line gives -1, which
    // fails the comparison as well.
    EXPECT_LT(opened, apptest::FindLine(lines, "input at 6.50 s: back", back));
    EXPECT_GT(closed, opened) << "a second release closes it";
    EXPECT_GE(apptest::FindLine(lines, "settings: music on", closed), 0);
    EXPECT_GE(apptest::FindLine(lines, "Destroy popup=SettingsPopup(Clone)", closed), 0);

    // No press touches the music here, so "music off" can come only from the value stored by the
    // second run.
    const auto third = apptest::RunGame({"--data-dir", data, "--seconds", "7.5", "--at", "6=press " + header,
                                         "--at", "6.5=press " + nav + "Settings"},
                                        {}, out);
    ASSERT_TRUE(third.Succeeded()) << third.output;
    EXPECT_GE(apptest::FindLine(third.Lines(), "settings: music off, sound on, sensitivity 2, fire side 1"),
              0)
        << third.output;
}

}  // namespace
