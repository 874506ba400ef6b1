#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

int Find(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

/// A new player's first tutorial level, played by touches and a held fire button: the intro is skipped
/// with two taps, a drag finds the emitter, the shield ship goes down, the aircraft switch wins the level
/// and the result overlay leaves for the menu's reward screen, which moves the tutorial on.
TEST(TutorialRun, TheFirstLevelIsPlayedThroughItsStatesByTheInputsOfAPlayer) {
    testsupport::TempDir dir("tutorialrun");
    const std::string fire = "/Canvas/HudContainer/QM7_HUDMainMenuPanel/FireButton";
    const auto run =
        apptest::RunGame({"--data-dir", (dir.path() / "data").string(), "--seconds", "32", "--at",
                          "3=touch 960,540", "--at", "3.5=touch 960,540", "--at", "10=hold-touch 960,540",
                          "--at", "10.5=lift", "--at", "11=hold " + fire, "--at", "17=release " + fire},
                         {"ASAN_OPTIONS=detect_leaks=0"}, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const std::vector<std::string> road = {
        "scene 'TutorialScene1_NEW' loaded",
        "popup opened: FTUETutorialPopUp",
        "Changing state from 100 to 101",
        "input at 3.50 s: touch",
        "skip intro called TutorialManager.Get.CurrentState()  101 toState 107",
        "Going to state directly 107",
        "Changing state from 108 to 109",
        "input at 10.00 s: hold-touch",
        "analytics: FTUE_1 [Drag",
        "Changing state from 109 to 110",
        "kill: 'ShieldShip'",
        "Changing state from 110 to 111",
        "mission ended: Completed",
        "Changing state from 111 to 112",
        "HUD: end state Completed handed to the result overlay",
        "scene 'loading' loaded",
        "scene 'MainUI' loaded",
        "menu screen: UGUIResultScreenPanel",
        "Changing state from 112 to 113",
    };
    int at = -1;
    for (const auto& step : road) {
        const int found = Find(lines, step, at + 1);
        ASSERT_GT(found, at) << "missing after line " << at << ": " << step << "\n" << run.output;
        at = found;
    }
    // The skip is reported for the state the tap came in.
    EXPECT_GE(Find(lines, "analytics: FTUE_1 [Video_1_Skip"), 0) << run.output;
}

}  // namespace
