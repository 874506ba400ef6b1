/*
 * Follows one timed upgrade through four starts of the game on the same data folder: pass the
 * tutorial, buy, complete, and look again. Each start sets its own clock, so the wait passes
 * between runs instead of in real time. What one start keeps is what the next one reads, so
 * neither the starts nor their times can be reordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

TEST(BaseRun, ATimedCarrierUpgradeBoughtOnTheBaseCompletesAfterItsLengthAndIsKept) {
    testsupport::TempDir dir("baserun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    const std::vector<std::string> env{"HOVREN_KV_CIPHER_KEY=0123456789abcdef0123456789abcdef",
                                       "HOVREN_KV_CIPHER_IV=abcdef9876543210"};
    // The first start passes the tutorial; the base's clock is the fixed start date.
    ASSERT_TRUE(apptest::RunGame(
                    {"--data-dir", data, "--seconds", "6", "--start-time", "1800000000", "--tutorial-played"},
                    env, out)
                    .Succeeded());

    // Prefix of the base screen's own buttons. The confirming popup sits under Canvas/Viewport
    // instead, so its path is written out in the script.
    const std::string base = "Canvas/UGUIPlayerBase(New)/";
    const auto buy = apptest::RunGame(
        {"--data-dir", data, "--seconds", "14", "--start-time", "1800000100", "--at",
         "6=press Canvas/UGUIHomeScreenPanel/Intel/Collect", "--at",
         "7=press Canvas/UGUIHomeScreenPanel/Base", "--at", "8=press " + base + "UpgradeButtons/Carrier",
         "--at", "9=press " + base + "Details/UpgradeButton", "--at",
         "10.5=press Canvas/Viewport/PlayerBaseUpgradePopup(Clone)/Upgrade/Left"},
        env, out);
    ASSERT_TRUE(buy.Succeeded()) << buy.output;
    auto lines = buy.Lines();
    // The searches are chained, each from the line found before it, so the base must show level 0
    // before the popup opens, and the popup must open before the purchase.
    const int shown = apptest::FindLine(lines, "player base shown: tier 1, carrier level 0");
    const int opened = apptest::FindLine(lines, "popup opened: PlayerBaseUpgradePopup", shown);
    const int bought =
        apptest::FindLine(lines, "player base: CARRIER upgrade to level 1 bought, 600 s to wait", opened);
    EXPECT_GE(shown, 0) << buy.output;
    EXPECT_GT(opened, shown) << buy.output;
    EXPECT_GT(bought, opened) << buy.output;
    EXPECT_GE(apptest::FindLine(lines, "header wallet: 500 grind"), 0)
        << "the left button paid the grind price";
    // The run lasts 14 s and the wait is 600 s, so a completion here would mean that the countdown
    // was skipped.
    EXPECT_EQ(apptest::FindLine(lines, "CARRIER upgrade to level 1 complete"), -1) << "still counting down";

    // Past the ten minutes: the countdown ran out while the game was closed; the base completes it when
    // built.
    const auto later = apptest::RunGame({"--data-dir", data, "--seconds", "10", "--start-time", "1800000800",
                                         "--at", "7=press Canvas/UGUIHomeScreenPanel/Base"},
                                        env, out);
    ASSERT_TRUE(later.Succeeded()) << later.output;
    lines = later.Lines();
    // Bought about 10 s after 1800000100, the upgrade was due near 1800000710, some 90 s before
    // this start at 1800000800.
    const int done = apptest::FindLine(lines, "player base: CARRIER upgrade to level 1 complete");
    EXPECT_GE(done, 0) << later.output;
    // Searched from the completion line, so the popup has to follow it.
    EXPECT_GT(apptest::FindLine(lines, "popup opened: PlayerBaseUpgradeCompletePopup", done), done)
        << later.output;

    const auto again = apptest::RunGame({"--data-dir", data, "--seconds", "9", "--start-time", "1800000900",
                                         "--at", "7=press Canvas/UGUIHomeScreenPanel/Base"},
                                        env, out);
    ASSERT_TRUE(again.Succeeded()) << again.output;
    lines = again.Lines();
    // The level now comes from what the third start kept, as this run buys nothing.
    EXPECT_GE(apptest::FindLine(lines, "player base shown: tier 1, carrier level 1"), 0)
        << "the upgrade was kept\n"
        << again.output;
    // The text leaves out CARRIER, so a level 1 completion of any other upgrade would fail this
    // too.
    EXPECT_EQ(apptest::FindLine(lines, "upgrade to level 1 complete"), -1) << "completed once";
}

}  // namespace
