#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "core/shared/eVehicleType.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

/// A new player's first two tutorial levels, played by touches and held buttons. In the first the intro
/// is skipped with two taps, a drag finds the emitter, the shield ship goes down and the aircraft switch wins
/// the level, the carrier forcing the aircraft down by its clip; the result view's next and the reward
/// screen's continue load the second. There the switch cinematic ends in the attack messages, a tap on the
/// launcher's incoming missile drops a flare, the held fire takes down the two helicopters, the command
/// centre's shot ends in the victory, and the reward screen and the tutorial reward popup lead to the home
/// screen with the reward paid.
TEST(TutorialRun, TheFirstTwoLevelsArePlayedThroughTheirStatesToTheHomeScreenByTheInputsOfAPlayer) {
    testsupport::TempDir dir("tutorialrun");
    const std::string fire = "/Canvas/HudContainer/QM7_HUDMainMenuPanel/FireButton";
    const std::string tapToContinue = "Canvas/FTUETutorialPopUp(Clone)/TapToContinue";
    const std::string resultNext = "Canvas/UGUIResultScreenPanel/PVEResult/Common/Next";
    const std::string rewardContinue = "Canvas/UGUIResultScreenPanel/RewardScreen/Continue";
    // The incoming missile homes on a point ahead of the aircraft, so it closes in at the screen's centre
    // (the screen is 1920 x 1080 at the default resolution scale of 0.7).
    const auto run =
        apptest::RunGame({"--data-dir", (dir.path() / "data").string(),
                          "--seconds",  "88",
                          "--at",       "3=touch 960,540",
                          "--at",       "3.5=touch 960,540",
                          "--at",       "10=hold-touch 960,540",
                          "--at",       "10.5=lift",
                          "--at",       "11=hold " + fire,
                          "--at",       "17=release " + fire,
                          "--at",       "27=press " + resultNext,
                          "--at",       "30=press " + rewardContinue,
                          "--at",       "37.5=press " + tapToContinue,
                          "--at",       "39=press " + tapToContinue,
                          "--at",       "44=touch 672,378",
                          "--at",       "50=hold " + fire,
                          "--at",       "56=release " + fire,
                          "--at",       "76=press " + resultNext,
                          "--at",       "80=press " + rewardContinue,
                          "--at",       "83=touch 960,540",
                          "--at",       "85=press Canvas/Viewport/FTUERewardScreen(New)(Clone)/Continue"},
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
        "input at 27.00 s: press " + resultNext,
        "Changing state from 112 to 113",
        // The second level.
        "input at 30.00 s: press " + rewardContinue,
        "Saving Checkpoint 113",
        "Changing state from 113 to 200",
        "scene 'TutorialScene2' loaded",
        "analytics: FTUE_2 [Mission_2_Start",
        "StartCinematic id 5",
        "Changing state from 200 to 202",
        "Changing state from 202 to 203",
        "input at 37.50 s: press " + tapToContinue,
        "Changing state from 203 to 204",
        "input at 39.00 s: press " + tapToContinue,
        "Changing state from 204 to 205",
        "input at 44.00 s: touch 672,378",
        "analytics: FTUE_2 [Destroy_Flares",
        "Changing state from 205 to 206",
        "Changing state from 206 to 207",
        "input at 50.00 s: hold " + fire,
        "kill: 'Heli_",
        "kill: 'Heli_",
        "Changing state from 207 to 208",
        "Changing state from 208 to 209",
        "Changing state from 209 to 210",
        "mission ended: Completed",
        "Changing state from 210 to 211",
        "HUD: end state Completed handed to the result overlay",
        "scene 'MainUI' loaded",
        "menu screen: UGUIResultScreenPanel",
        "input at 76.00 s: press " + resultNext,
        "Changing state from 211 to 212",
        "input at 80.00 s: press " + rewardContinue,
        "Changing state from 212 to 213",
        "popup opened: FTUERewardScreen(New)",
        "input at 83.00 s: touch",
        "Going to state directly 215",
        "input at 85.00 s: press",
        "menu screen: UGUIHomeScreenPanel",
        // 1000 to start with and 250 for each level.
        "header wallet: 1500 grind, 5 premium",
        "tutorial reward paid: 250 and 5 XP",
        "Saving Checkpoint 215",
        "Changing state from 215 to 300",
    };
    int at = -1;
    for (const auto& step : road) {
        const int found = apptest::FindLine(lines, step, at + 1);
        ASSERT_GT(found, at) << "missing after line " << at << ": " << step << "\n" << run.output;
        at = found;
    }
    // The first level's carrier, its shield fallen, forces the aircraft down by its clip, and the second
    // level opens with the same switch: the low aircraft both times, never switched back to the high one.
    EXPECT_EQ(apptest::FindLine(lines, "no cinematic controller"), -1) << run.output;
    std::vector<int> switches;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find("Switched to the other aircraft") != std::string::npos)
            switches.push_back(i);
    ASSERT_EQ(switches.size(), 2u) << run.output;
    EXPECT_LT(switches[0], apptest::FindLine(lines, "scene 'TutorialScene2' loaded")) << run.output;
    engine::PlayerPrefs::Open((dir.path() / "data").string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1LastUsedVehicle", -1),
              static_cast<int>(eVehicleType::LOWALITITUDE));
    engine::PlayerPrefs::Close();
    // The skip is reported for the state the tap came in.
    EXPECT_GE(apptest::FindLine(lines, "analytics: FTUE_1 [Video_1_Skip"), 0) << run.output;
    // The helicopters fall to the player's fire, not to the launcher's missiles.
    const int firstKill = apptest::FindLine(lines, "kill: 'Heli_");
    ASSERT_GE(firstKill, 0);
    for (int i : {firstKill, apptest::FindLine(lines, "kill: 'Heli_", firstKill + 1)})
        EXPECT_NE(lines[static_cast<std::size_t>(i)].find("by 'PlayerWeapon_"), std::string::npos)
            << lines.at(static_cast<std::size_t>(i));
}

}  // namespace
