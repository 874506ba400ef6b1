#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

int Find(const Lines& lines, const std::string& part, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

/// Each part must appear after the one before it; returns the line of the last.
int ExpectInOrder(const apptest::GameRun& run, const Lines& parts, int from = 0) {
    const auto lines = run.Lines();
    int at = from - 1;
    for (const auto& part : parts) {
        const int found = Find(lines, part, at + 1);
        EXPECT_GT(found, at) << "missing after line " << at << ": " << part << "\n" << run.output;
        if (found <= at) return at;
        at = found;
    }
    return at;
}

/// The lines of a run without those naming its data folder.
Lines WithoutFolder(const apptest::GameRun& run, const std::string& folder) {
    Lines out;
    for (const auto& line : run.Lines())
        if (line.find(folder) == std::string::npos) out.push_back(line);
    return out;
}

const std::vector<std::string> kQuiet = {"ASAN_OPTIONS=detect_leaks=0"};

apptest::GameRun Autopilot(const std::string& data, const std::string& out,
                           std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--autopilot", "--data-dir",   data,        "--seed",
                                     "5",           "--start-time", "1767225600"};
    args.insert(args.end(), extra.begin(), extra.end());
    return apptest::RunGame(args, kQuiet, out);
}

TEST(CampaignRoad, ANewPlayerBootsIntoTheFirstTutorialLevelAndPlaysItsOpeningByTouches) {
    testsupport::TempDir dir("road-new");
    const auto run = Autopilot((dir.path() / "data").string(), (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    ExpectInOrder(
        run, {"scene 'AndroidPermission' loaded", "autopilot: step 1 'start-up' reached",
              "scene 'bootstrap' loaded", "wallet: ", "scene 'TutorialScene1_NEW' loaded",
              "tutorial state: 101 CINE_START", "autopilot: tap 960,540",
              "tutorial state: 107 CINE_SHOW_INDICATORS", "tutorial state: 109 LOCATE_EMITTER",
              "autopilot: hold 960,540", "tutorial state: 110 SHIELD_DESC", "autopilot: the road is done"});
}

TEST(CampaignRoad, APlayerPastTheTutorialFliesAMissionFromTheMapToADefeatAndBack) {
    testsupport::TempDir dir("road-campaign");
    auto fixture = [&](const std::string& name) {
        const std::string data = (dir.path() / name).string();
        EXPECT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, kQuiet,
                                     (dir.path() / (name + "-fixture.txt")).string())
                        .Succeeded());
        return data;
    };
    const std::string first = fixture("a"), second = fixture("b");
    const auto run = Autopilot(first, (dir.path() / "a.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string brief = "Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/";
    ExpectInOrder(run, {"scene 'MainUI' loaded",
                        "menu screen: UGUIHomeScreenPanel",
                        "autopilot: press Canvas/Header/Navigation",
                        "menu screen: UGUIMapScreen",
                        "campaign map: focus on ftue_1",
                        "popup opened: TierUnlockedPopUp_2",
                        "autopilot: press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose",
                        "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_1",
                        "campaign map: ftue_1 chosen",
                        "briefing: ftue_1",
                        "autopilot: press " + brief + "Aircraft/Slot0",
                        "menu screen: MiniLoadOut",
                        "loadout: done, cannon_1_normal equipped",
                        "autopilot: press " + brief + "Launch",
                        "launch: ftue_1",
                        "menu screen: UGUIConsumables",
                        "autopilot: press Canvas/UGUIConsumables/Attack",
                        "consumable loadout: take-off",
                        "scene 'loading' loaded",
                        "scene 'ftue_1' loaded",
                        "Objective loaded: KillTanks3 (win)",
                        "mission start: ftue_1, InProgress",
                        "mission end: ftue_1, Failed_TimeExpired",
                        "result overlay title: key_defeat",
                        "autopilot: press Canvas/ResultOverlay/Buttons/Proceed",
                        "scene 'MainUI' loaded",
                        "menu screen: UGUIResultScreenPanel",
                        "autopilot: back key",
                        "menu screen: UGUIMapScreen",
                        "campaign map: mission outcome 'lost' reported to the rewarder",
                        "campaign map: focus on ftue_1",
                        "autopilot: the road is done"});
    const auto lines = run.Lines();
    EXPECT_EQ(Find(lines, "hud: fire", Find(lines, "scene 'ftue_1' loaded")), -1)
        << "the lost mission is flown without firing";
    EXPECT_EQ(Find(lines, "reward screen: back to the campaign map",
                   Find(lines, "reward screen: back to the campaign map") + 1),
              -1)
        << "one back key settles the mission once";

    // A second start in the folder opens the menu, not the tutorial, with the run's wallet.
    std::string wallet;
    for (const auto& line : lines)
        if (line.rfind("wallet: ", 0) == 0) wallet = line.substr(8);
    const auto again = apptest::RunGame({"--data-dir", first, "--seconds", "4"}, kQuiet,
                                        (dir.path() / "again.txt").string());
    ASSERT_TRUE(again.Succeeded()) << again.output;
    ExpectInOrder(again, {"scene 'MainUI' loaded", "  wallet: " + wallet});
    EXPECT_EQ(Find(again.Lines(), "scene 'TutorialScene"), -1) << again.output;

    // The same seed and start time play the same road.
    const auto twin = Autopilot(second, (dir.path() / "b.txt").string());
    ASSERT_TRUE(twin.Succeeded()) << twin.output;
    EXPECT_EQ(WithoutFolder(run, first), WithoutFolder(twin, second));
}

TEST(CampaignRoad, AGoalOutOfReachEndsTheRunNamingItsStep) {
    testsupport::TempDir dir("road-short");
    const auto run = Autopilot((dir.path() / "data").string(), (dir.path() / "out.txt").string(),
                               {"--step-bound-scale", "0.01"});
    EXPECT_FALSE(run.Succeeded());
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 3) << run.output;
    EXPECT_GE(Find(run.Lines(), "autopilot: step "), 0) << run.output;
    EXPECT_GE(Find(run.Lines(), "missed its goal ("), 0) << run.output;
    EXPECT_EQ(Find(run.Lines(), "the road is done"), -1);
}

}  // namespace
