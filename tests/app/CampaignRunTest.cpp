#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

TEST(CampaignRun, TheMapFocusesAMissionWhoseBriefingLaunchesThroughTheConsumableLoadoutIntoAnArmedLevel) {
    testsupport::TempDir dir("campaignrun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());
    const std::string map = "Canvas/UGUIMapScreen/";
    const auto run =
        apptest::RunGame({"--data-dir", data, "--seconds", "24", "--at", "6=press Canvas/Header/Navigation",
                          "--at", "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign", "--at",
                          "8.5=press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose", "--at",
                          // The focused icon: the first tap takes its focus off, the second chooses it.
                          "10=press " + map + "Map/Content/Scale/Icons/ftue_1", "--at",
                          "10.5=press " + map + "Map/Content/Scale/Icons/ftue_1", "--at",
                          "11.5=press " + map + "UGUICampaignDetailsMissionBreif/Launch", "--at",
                          "12.5=press Canvas/UGUIConsumables/Attack",
                          // In the level: a touch on the first weapon's button, then a finger held on the
                          // fire button.
                          "--at", "18.5=touch 472,78", "--at", "19.5=hold-touch 1192,138"},
                         {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int shown = apptest::FindLine(lines, "menu screen: UGUIMapScreen");
    ASSERT_GE(shown, 0) << run.output;
    const int icons = apptest::FindLine(lines, "campaign map: tier 1: ftue_1, ftue_2, ftue_3", shown);
    const int focus = apptest::FindLine(lines, "campaign map: focus on ftue_1", icons);
    const int intro = apptest::FindLine(lines, "popup opened: TierUnlockedPopUp_2", shown);
    const int chosen = apptest::FindLine(lines, "campaign map: ftue_1 chosen", focus);
    const int brief = apptest::FindLine(lines, "briefing: ftue_1 (Progression_Unlocked)", chosen);
    const int launch = apptest::FindLine(lines, "launch: ftue_1", brief);
    const int consumables = apptest::FindLine(lines, "menu screen: UGUIConsumables", launch);
    const int takeoff = apptest::FindLine(lines, "take-off", consumables);
    const int loading = apptest::FindLine(lines, "scene 'loading' loaded", takeoff);
    EXPECT_GT(icons, shown);
    EXPECT_GT(focus, icons);
    EXPECT_GT(intro, shown) << "the end of the tutorial's campaign part introduces tier 1";
    EXPECT_GT(chosen, focus);
    EXPECT_GT(brief, chosen);
    EXPECT_GT(launch, brief);
    EXPECT_GT(consumables, launch);
    EXPECT_GT(takeoff, consumables);
    EXPECT_GT(loading, takeoff) << run.output;
    // The bare rig of the level is armed from the loadout and its cannon fires while the finger stays.
    const int armed = apptest::FindLine(lines, "HovrenAssemblyScript: assembled veh_high1", loading);
    const int fire = apptest::FindLine(lines, "hud: fire",
                                       apptest::FindLine(lines, "input at 19.50 s: hold-touch", armed));
    EXPECT_GT(armed, loading) << run.output;
    EXPECT_GT(fire, armed) << run.output;
    // A shell damages only what it meets, so the held fire kills the tank under the reticle.
    const int kill = apptest::FindLine(lines, "kill: 'T72_1' by 'PlayerWeapon_Cannon'", fire);
    EXPECT_GT(kill, fire) << run.output;
    const int stop = apptest::FindLine(lines, "hud: stop firing", fire);
    EXPECT_TRUE(stop == -1 || stop > kill) << "the fire holds while the finger stays\n" << run.output;
}

TEST(CampaignRun, AScriptedRunWinsTheFocusedMissionAndTheMapReplaysItsCompletion) {
    testsupport::TempDir dir("campaignwin");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());
    const std::string icon = "press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_1";
    // The menus are touched at fixed times; the level's fight is the autopilot's, one tank at a time, the
    // result view's next opens the reward screen, and that counts its rewards up before continue shows.
    const auto run =
        apptest::RunGame({"--data-dir", data, "--seconds", "59", "--at", "6=press Canvas/Header/Navigation",
                          "--at", "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign", "--at",
                          "8.5=press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose",
                          // The focused icon: the first tap takes its focus off, the second chooses it.
                          "--at", "10=" + icon, "--at", "10.5=" + icon, "--at",
                          "11.5=press Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Launch", "--at",
                          "12.5=press Canvas/UGUIConsumables/Attack", "--at", "16=fight", "--at",
                          "47=press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next", "--at",
                          "52=press Canvas/UGUIResultScreenPanel/RewardScreen/Continue"},
                         {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    int at = -1;
    for (const std::string part :
         {"campaign map: focus on ftue_1", "campaign map: ftue_1 chosen",
          "briefing: ftue_1 (Progression_Unlocked)", "launch: ftue_1", "menu screen: UGUIConsumables",
          "scene 'ftue_1' loaded", "input at 16.00 s: fight", "hud: fire",
          "mission start: ftue_1, InProgress", "kill: 'T72_", "kill: 'T72_", "kill: 'T72_",
          "mission ended: Completed", "result overlay title: VICTORY", "scene 'MainUI' loaded",
          "menu screen: UGUIResultScreenPanel",
          "input at 47.00 s: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
          "input at 52.00 s: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue",
          // 1000 to start with and the mission's 300; its 50 XP.
          "reward paid: 300 and 50 XP", "header wallet: 1300 grind, 5 premium, 0 intel",
          "menu screen: UGUIMapScreen", "player XP: level 1, 50", "last mission result: WIN",
          "campaign map: ftue_1 completion played", "same cluster", "campaign map: focus on ftue_2"}) {
        const int found = apptest::FindLine(lines, part, at + 1);
        ASSERT_GT(found, at) << "missing after line " << at << ": " << part << "\n" << run.output;
        at = found;
    }
    EXPECT_EQ(apptest::FindLine(lines, "mission ended: Failed"), -1) << run.output;
    // The fight hands the fingers back once the mission is over.
    const int end = apptest::FindLine(lines, "mission ended: Completed");
    EXPECT_GT(apptest::FindLine(lines, "autopilot: lift finger 1", end), end);
    EXPECT_GT(apptest::FindLine(lines, "autopilot: step 1 'fight' reached", end), end);
}

}  // namespace
