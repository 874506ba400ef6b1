/*
 * Plays the combat level in a separate process with timed button presses and then reads the log as
 * one ordered story. The presses must turn into HUD events, a kill and a finished mission, and
 * lead on to the result screen. One last press after the end must raise nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

int LineOf(const std::vector<std::string>& lines, const std::string& part, int from) {
    for (std::size_t i = static_cast<std::size_t>(from + 1); i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

/// The combat level played through its HUD by a script of button presses; its result overlay leads to the
/// menu's result screen.
TEST(CombatHUDRunTest, ScriptedPressesReachTheAircraftAsHubEventsAndTheLevelEndsOnItsResultOverlay) {
    testsupport::TempDir dir("combathud");
    const std::string hud = "/Canvas/HudContainer/QM7_HUDMainMenuPanel/";
    const auto run = apptest::RunGame({"--scene",    "CombatTestLevel",
                                       "--seconds",  "40",
                                       "--data-dir", (dir.path() / "data").string(),
                                       "--at",       "1=tap " + hud + "Weapon1",
                                       "--at",       "1.5=tap " + hud + "VisionButton",
                                       "--at",       "2=tap " + hud + "ZoomButton",
                                       "--at",       "3=hold " + hud + "FireButton",
                                       "--at",       "4=release " + hud + "FireButton",
                                       "--at",       "5=tap " + hud + "WeaponCycle",
                                       "--at",       "39=tap " + hud + "FireButton"},
                                      {"ASAN_OPTIONS=detect_leaks=0"}, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    // Other lines may stand between these; only their order counts. The final entry proves that
    // the late tap was really made, without which the closing check would mean little.
    const std::vector<std::string> expected = {
        "input at 1.00 s: tap",
        "hud: select 1",
        "hud: vision",
        "hud: zoom",
        "hud: fire",
        "kill: 'T72_Prefab'",
        "hud: stop firing",
        "hud: select 2",
        "mission ended: Completed",
        "HUD: end state Completed handed to the result overlay",
        "result: key_victory",
        "menu screen: UGUIResultScreenPanel",
        "input at 39.00 s",
    };
    int last = -1;
    for (const auto& part : expected) {
        const int at = LineOf(lines, part, last);
        EXPECT_GT(at, last) << "missing or out of order: " << part << "\n" << run.output;
        // Moves on only after a hit, so one missing entry is reported by itself and the later ones
        // are still searched from the last good line.
        if (at > last) last = at;
    }
    const int ended = LineOf(lines, "mission ended", -1);
    // The tap at 39 s is on the fire button, yet no fire event may follow the end. Were the end
    // line itself missing, ended would be -1 and the search would find the earlier shot and fail.
    EXPECT_EQ(LineOf(lines, "hud: fire", ended), -1) << "a press after the mission end raises nothing";
}

}  // namespace
