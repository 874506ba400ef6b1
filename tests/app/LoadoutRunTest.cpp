/*
 * Follows one player from the map's briefing to the loading of a level, through a timed weapon
 * upgrade, a premium pack and a consumable. A short first run gets past the tutorial, and a
 * second, scripted run on the same folder does the rest. The printed lines are then searched in a
 * chain, most searches starting where an earlier one ended, so a step that is missing or out of
 * order fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

// A bought pack's row counts up once its gain has played, so the row is picked half a second after the buy.
TEST(LoadoutRun, AnUpgradeOnATimerThenConsumablesAndAttackReachTheLevelsLoading) {
    testsupport::TempDir dir("loadoutrun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());
    const std::string map = "Canvas/UGUIMapScreen/", brief = map + "UGUICampaignDetailsMissionBreif/",
                      loadout = map + "MiniLoadOut/", rows = "Canvas/UGUIConsumables/Scroll/Grid/";
    // The upgrade is bought at 13 s and counts down 120 s, to about 133 s, so UpgradeDone is
    // pressed at 135 s; a longer countdown would need the later times and the 142 s limit moved as
    // well. The two Attack presses, 0.1 s apart, check that a repeated press starts no second
    // attack.
    const auto run = apptest::RunGame(
        {"--data-dir",
         data,
         "--seconds",
         "142",
         "--at",
         "6=press Canvas/Header/Navigation",
         "--at",
         "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign",
         "--at",
         "8.5=press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose",
         "--at",
         "10=press " + map + "Map/Content/Scale/Icons/ftue_3",
         "--at",
         "11=press " + brief + "Aircraft/Slot0",
         "--at",
         "12=press " + loadout + "UpgradePanel/UpgradePanel(Clone)/Rows/ReloadTime/Levels/cannon_1_rel_0",
         "--at",
         "13=press " + loadout + "PurchasePanel/PurchasePanel(Clone)/Grind/Buy",
         "--at",
         "135=press " + loadout + "UpgradeDone",
         "--at",
         "136=press " + brief + "Launch",
         "--at",
         "137=buy com.kv.duskharrow2.goldpack_1",
         "--at",
         "137.5=press " + rows + "HA_AIRSTRIKE/Buy",
         "--at",
         "138.5=press " + rows + "HA_AIRSTRIKE",
         "--at",
         "139=press Canvas/UGUIConsumables/Attack",
         "--at",
         "139.1=press Canvas/UGUIConsumables/Attack"},
        {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int opened =
        apptest::FindLine(lines, "loadout: cannon_1_normal (owned), power 15, loadout 160 of 165");
    const int timed = apptest::FindLine(
        lines, "weapon upgrade: cannon_1_rel_0 of cannon_1_normal on a countdown of 120 s", opened);
    const int charged = apptest::FindLine(lines, "  wallet: 200 grind, 5 premium, 0 intel", timed);
    const int completed = apptest::FindLine(lines, "loadout: upgrade cannon_1_rel_0 completed", charged);
    // The text stops before the number, because only a change from the opening power is required;
    // the last check of the test looks at the value.
    const int stronger = apptest::FindLine(lines, "loadout: cannon_1_normal (owned), power ", completed);
    // Both this search and the one above start from completed, so the order of their two lines is
    // left open.
    const int done = apptest::FindLine(lines, "loadout: done, cannon_1_normal equipped", completed);
    const int rowsShown =
        apptest::FindLine(lines, "consumable loadout: veh_high1, capacity 2: HA_AIRSTRIKE 0", done);
    // Premium has gone from 5 to 85 while the grind stays at 200.
    const int bought = apptest::FindLine(lines, "  wallet: 200 grind, 85 premium, 0 intel", rowsShown);
    // "1/2" is one consumable picked out of the aircraft's capacity of 2.
    const int picked = apptest::FindLine(lines, "consumable loadout: HA_AIRSTRIKE selected, 1/2", bought);
    const int attack = apptest::FindLine(lines, "consumable loadout: attack with HA_AIRSTRIKE", picked);
    const int takeoff = apptest::FindLine(lines, "consumable loadout: take-off", attack);
    const int loading = apptest::FindLine(lines, "scene 'loading' loaded", takeoff);
    // These assertions also guard the indexing of lines below, since stronger would be -1 if its
    // line were missing.
    for (int step : {opened, timed, charged, completed, stronger, done, rowsShown, bought, picked, attack,
                     takeoff, loading})
        ASSERT_GE(step, 0) << run.output;
    EXPECT_EQ(apptest::FindLine(lines, "consumable loadout: attack with", attack + 1), -1)
        << "the second press does nothing";
    EXPECT_EQ(apptest::FindLine(lines, "scene 'loading' loaded", loading + 1), -1) << "one level load";
    // The comma ends the number, so a power of 150 would not be mistaken for 15.
    EXPECT_EQ(lines[static_cast<std::size_t>(stronger)].find("power 15,"), std::string::npos)
        << "the installed level adds its threat";
}

}  // namespace
