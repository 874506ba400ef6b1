/*
 * Starts the game executable twice on one temporary data folder: a first run to get past the
 * tutorial, then a run of timed presses through the store. The game is observed only through its
 * exit status and the lines it prints. Each search starts at the line the previous one found, so
 * the chain checks the order of events as well as their presence. The second run depends on the
 * save left by the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

using apptest::FindLine;

// The store's hangar: a weapon bought, its first damage level on a 30-second countdown that completes while
// the player waits, then an aircraft bought, which takes the slot of its class. A purchase's celebration
// hides the screen's buttons for a moment, so the next press waits for its end.
TEST(HangarRun, AWeaponBoughtAndUpgradedOnATimerThenAnAircraftBoughtAndEquipped) {
    testsupport::TempDir dir("hangarrun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
    const std::string store = "Canvas/UIGUIStoreScreen/", bar = store + "BottomBar/Layout/",
                      popup = "Canvas/Viewport/WeaponUpgradePopup(Clone)/";
    // The upgrade is pressed at 11 s, so its 30 s countdown ends near 41 s, just ahead of the
    // press at 42 s; a change to either time must keep that gap. The output file is shared with
    // the first run, but StartGame opens it with "w", so it holds this run's text alone.
    const auto run = apptest::RunGame(
        {"--data-dir", data,
         "--seconds",  "46",
         "--at",       "6=press Canvas/Header/Navigation",
         "--at",       "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Store",
         "--at",       "7=press " + store + "LandingBottomBar/Layout2/key_store_weapons/Button",
         "--at",       "7.5=press " + bar + "Machinegun/Button",
         "--at",       "8=press " + bar + "mg_2_normal/Button",
         "--at",       "8.5=press " + store + "WeaponScreen/Instigator/Buybtn",
         "--at",       "10=press " + store + "WeaponScreen/Instigator/TextBtn",
         "--at",       "10.5=press " + store + "UpgradeScreen/Grid/UpgradeStoreContainer(Clone)/Damage",
         "--at",       "11=press " + popup + "Upgrade/TimedButton",
         "--at",       "11.5=press " + popup + "Close",
         "--at",       "42=press Canvas/Header/Navigation",
         "--at",       "42.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Store",
         "--at",       "43=press " + store + "LandingBottomBar/Layout2/key_store_vehicles/Button",
         "--at",       "43.5=press " + bar + "veh_high2/Button",
         "--at",       "44=press " + store + "VehicleScreen/Instigator/Buybtn"},
        {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int weapons = FindLine(lines, "menu screen: WeaponScreen");
    const int bought = FindLine(lines, "store: bought mg_2_normal for 300", weapons);
    // The wallet lines follow from the prices: 1000 - 300 = 700 here, 700 - 200 = 500 after the
    // upgrade and 500 - 400 = 100 after the aircraft.
    const int paid = FindLine(lines, "  wallet: 700 grind, 5 premium, 0 intel", bought);
    const int upgrades = FindLine(lines, "menu screen: UpgradeScreen", paid);
    const int timed =
        FindLine(lines, "weapon upgrade: mg_2_dmg_0 of mg_2_normal on a countdown of 30 s", upgrades);
    const int charged = FindLine(lines, "  wallet: 500 grind, 5 premium, 0 intel", timed);
    const int completed = FindLine(lines, "weapon upgrade: mg_2_dmg_0 of mg_2_normal completed", charged);
    const int reopened = FindLine(lines, "input at 42.00 s", completed);
    const int vehicles = FindLine(lines, "menu screen: VehicleScreen", reopened);
    // The game prints the equip line ahead of the purchase line, so the two searches must stay in
    // this order.
    const int equipped = FindLine(lines, "store: equipped veh_high2", vehicles);
    const int aircraft = FindLine(lines, "store: bought veh_high2 for 400", equipped);
    const int left = FindLine(lines, "  wallet: 100 grind, 5 premium, 0 intel", aircraft);
    // FindLine returns -1 for a negative start, so one missing line makes the later steps -1 too,
    // and the loop stops at the first of them.
    for (int step : {weapons, bought, paid, upgrades, timed, charged, completed, reopened, vehicles, equipped,
                     aircraft, left})
        ASSERT_GE(step, 0) << run.output;
    // The search includes its starting line, so it begins one past the completion already found.
    EXPECT_EQ(FindLine(lines, "weapon upgrade: mg_2_dmg_0 of mg_2_normal completed", completed + 1), -1)
        << "the countdown completes once";
    EXPECT_EQ(FindLine(lines, "no button at"), -1) << "every press found its button";
}

}  // namespace
