#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/platform/PlayerPrefs.h"
#include "road/RoadChecks.h"
#include "support/TempDir.h"

namespace {

using roadtest::Lines;

using roadtest::ExpectInOrder;
using roadtest::Find;
using roadtest::kQuiet;
using roadtest::WithoutFolder;

apptest::GameRun Autopilot(const std::string& data, const std::string& out,
                           std::vector<std::string> extra = {}, const std::string& seed = "5") {
    std::vector<std::string> args = {"--autopilot", "--data-dir",   data,        "--seed",
                                     seed,          "--start-time", "1767225600"};
    args.insert(args.end(), extra.begin(), extra.end());
    return apptest::RunGame(args, kQuiet, out);
}

/// The wallet the run printed last.
std::string LastWallet(const Lines& lines) {
    std::string wallet;
    for (const auto& line : lines)
        if (line.rfind("wallet: ", 0) == 0) wallet = line.substr(8);
    return wallet;
}

/// A plain start in the folder that goes from the home screen to the campaign map.
apptest::GameRun StartOnTheMap(const std::string& data, const std::string& out) {
    return apptest::RunGame({"--data-dir", data, "--seconds", "9", "--at", "6=press Canvas/Header/Navigation",
                             "--at", "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign"},
                            kQuiet, out);
}

TEST(CampaignRoad, ANewPlayerPlaysTheTutorialThenWinsAndLosesCampaignMissionsByTouchesInOneRun) {
    testsupport::TempDir dir("road-new");
    const std::string data = (dir.path() / "data").string(), twinData = (dir.path() / "twin").string();
    // A second run with the same seed, in a folder of its own, beside the first.
    auto twin = std::async(std::launch::async,
                           [&] { return Autopilot(twinData, (dir.path() / "twin.txt").string()); });
    const auto run = Autopilot(data, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(apptest::MissingContent(run), Lines{}) << "the road finds all the content it asks for";
    // Every screen of the road shows words; analytics events name objectives by their keys, as reports
    // expect.
    for (const auto& line : run.Lines()) {
        if (line.rfind("analytics: ", 0) != 0) {
            EXPECT_FALSE(roadtest::HoldsABareKey(line)) << line;
        }
    }
    ExpectInOrder(
        run,
        {"scene 'AndroidPermission' loaded", "autopilot: step 1 'start-up' reached",
         "scene 'bootstrap' loaded", "wallet: ", "scene 'TutorialScene1_NEW' loaded",
         "tutorial state: 101 CINE_START", "autopilot: tap 960,540",
         "tutorial state: 107 CINE_SHOW_INDICATORS", "tutorial state: 109 LOCATE_EMITTER",
         "autopilot: hold 960,540", "tutorial state: 110 SHIELD_DESC",
         "autopilot: hold Canvas/HudContainer/QM7_HUDMainMenuPanel/FireButton", "hud: fire",
         "kill: 'ShieldShip'", "tutorial state: 111 SHIELD_DESTROYED", "tutorial state: 112 VICTORY_1",
         "mission ended: Completed", "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 113 REWARDS_CURRENCY_INFO",
         // The second level, from the reward screen's continue.
         "autopilot: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue",
         "tutorial state: 200 PVP_LEVEL_2", "scene 'loading' loaded", "scene 'TutorialScene2' loaded",
         "tutorial state: 203 ATTACK_MSG", "autopilot: press Canvas/FTUETutorialPopUp(Clone)/TapToContinue",
         "tutorial state: 204 INCOMING_RPG", "tutorial state: 205 TAP_ON_MISSILE",
         "autopilot: flare at an incoming missile", "tutorial state: 206 MISSILE_EVADED",
         "tutorial state: 207 TAKEDOWN_AIRCRAFTS", "hud: fire", "kill: 'Heli_", "kill: 'Heli_",
         "tutorial state: 208 SHIP_RETAKEN", "tutorial state: 209 CINE_COMMANDCENTER_DESC_1",
         "tutorial state: 210 CINE_COMMANDCENTER_DESC_2", "tutorial state: 211 VICTORY_2",
         "mission ended: Completed", "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 212 REWARD_2",
         "autopilot: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue",
         "tutorial state: 213 REWARD_2_VEHICLE_1_DESC_1", "popup opened: FTUERewardScreen(New)",
         "tutorial state: 215 REWARD_2_VEHICLE_2_DESC_2",
         "autopilot: press Canvas/Viewport/FTUERewardScreen(New)(Clone)/Continue",
         "menu screen: UGUIHomeScreenPanel", "tutorial reward paid: 250 and 5 XP",
         "tutorial state: 300 S3_GO_TO_HOMESCREEN",
         // 1000 to start with and 250 for each level.
         "wallet: 1500 grind, 5 premium, 0 intel",
         // The home screen's intel, then the map.
         "tutorial state: 301 S3_HOMESCREEN_MSG_1",
         "autopilot: press Canvas/UGUIHomeScreenPanel/Intel/Collect",
         "tutorial state: 302 S3_HOMESCREEN_MSG_2",
         "home screen: collected intel, 200 in the wallet, 0 left uncollected",
         "wallet: 1500 grind, 5 premium, 200 intel", "autopilot: press Canvas/UGUIHomeScreenPanel/Map",
         "tutorial state: 303 S3_GO_TO_MAPSCREEN", "menu screen: UGUIMapScreen",
         "tutorial state: 304 S3_MAPSCREEN_MSG_1", "autopilot: tap 960,540",
         "tutorial state: 305 S3_MAPSCREEN_MSG_2",
         // The tutorial's first campaign mission: no consumable of its class, so the launch takes off.
         "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_1",
         "tutorial state: 306 S3_GO_TO_MISSION", "campaign map: ftue_1 chosen", "briefing: ftue_1",
         "autopilot: press Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Launch", "launch: ftue_1",
         "take-off", "scene 'loading' loaded", "scene 'ftue_1' loaded", "mission start: ftue_1, InProgress",
         "hud: fire", "kill: 'T72_", "kill: 'T72_", "kill: 'T72_", "mission end: ftue_1, Completed",
         "result overlay title: VICTORY", "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 307 S3_REWARD_3",
         "autopilot: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue",
         "tutorial state: 308 S3_REWARD_3_CONSUMABLE", "reward paid: 300 and 50 XP",
         "tutorial state: 401 S4_GO_TO_MAPSCREEN", "menu screen: UGUIMapScreen",
         "tutorial state: 402 S4_MAPSCREEN_MSG_1", "tutorial state: 403 S4_MAPSCREEN_MSG_1_HIDE",
         "campaign map: focus on ftue_2", "wallet: 1800 grind, 5 premium, 200 intel",
         "player XP: level 1, 60", "last mission result: WIN",
         // The fourth mission: the airstrike the tutorial gave opens the consumable loadout.
         "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_2", "briefing: ftue_2",
         "autopilot: press Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Launch", "launch: ftue_2",
         "menu screen: UGUIConsumables", "consumable loadout: veh_low1, capacity 2: LA_MISSILESTRIKE 1",
         "tutorial state: 404 S4_CONSUMABLE",
         "autopilot: press Canvas/UGUIConsumables/Scroll/Grid/LA_MISSILESTRIKE",
         "tutorial state: 405 S4_CONSUMABLE_SELECTED", "consumable loadout: LA_MISSILESTRIKE selected, 1/2",
         "autopilot: press Canvas/UGUIConsumables/Attack", "tutorial state: 406 S4_GO_TO_MISSION",
         "consumable loadout: take-off", "scene 'loading' loaded", "scene 'ftue_2' loaded",
         "HovrenAssemblyScript: assembled veh_low1, class LOWALITITUDE", "mission start: ftue_2, InProgress",
         // A pause stops game time until the resume; then the strike the tutorial gave is fired: one spent,
         // its damage counted (the mission may end on its kills before the count is read).
         "autopilot: back key", "autopilot: paused: game time stopped",
         "autopilot: paused: game time stood for 1 s",
         "autopilot: press Canvas/Viewport/UGUIPauseMenu(Clone)/Buttons/Resume",
         "autopilot: resumed: game time runs on",
         "autopilot: press Canvas/HudContainer/Consumables/LaGrid/LA_MISSILESTRIKE/Active", "kill: 'T72_",
         "autopilot: strike launched, consumables 1 -> 0", "autopilot: strike damage: ",
         "result overlay title: VICTORY", "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 407 S4_REWARD_4",
         "autopilot: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue", "reward paid: 300 and 50 XP",
         "tutorial state: 501 S5_GO_TO_MAPSCREEN", "menu screen: UGUIMapScreen",
         "tutorial state: 502 S5_MAPSCREEN_MSG_1", "tutorial state: 503 S5_LOADOUT_ARROW",
         "wallet: 2100 grind, 5 premium, 200 intel", "player XP: level 2, 110",
         // The fifth mission asks for more than the loadout's rating: an upgrade is bought for it.
         "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_3",
         "briefing: ftue_3 (Progression_Locked)",
         "autopilot: press Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Aircraft/Slot0",
         "menu screen: MiniLoadOut", "loadout: cannon_1_normal (owned), power 15, loadout 160 of 165",
         "autopilot: press Canvas/UGUIMapScreen/MiniLoadOut/UpgradePanel/UpgradePanel(Clone)/Rows/ReloadTime/"
         "Levels/cannon_1_rel_0",
         "tutorial state: 504 S5_PURCHASE_POPUP", "wallet: 2100 grind, 7 premium, 200 intel",
         "autopilot: press Canvas/UGUIMapScreen/MiniLoadOut/PurchasePanel/PurchasePanel(Clone)/Premium/Buy",
         "tutorial state: 505 S5_PURCHASE_MSG", "weapon upgrade: cannon_1_rel_0 of cannon_1_normal installed",
         "wallet: 2100 grind, 0 premium, 200 intel",
         "autopilot: press Canvas/UGUIMapScreen/MiniLoadOut/UpgradeDone",
         "loadout: done, cannon_1_normal equipped", "briefing: ftue_3 (Progression_Unlocked)",
         "tutorial state: 506 S5_MET_THREAT_RATING",
         "autopilot: press Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/Launch", "launch: ftue_3",
         "tutorial state: 507 S5_GO_TO_MISSION", "take-off", "scene 'loading' loaded",
         "scene 'ftue_3' loaded", "mission start: ftue_3, InProgress", "kill: 'T72_", "kill: 'T72_",
         "kill: 'T72_", "mission end: ftue_3, Completed", "result overlay title: VICTORY",
         "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 508 S5_REWARDS_5",
         "autopilot: press Canvas/UGUIResultScreenPanel/RewardScreen/Continue", "reward paid: 300 and 50 XP",
         "menu screen: UGUIMapScreen", "wallet: 2400 grind, 0 premium, 200 intel",
         "player XP: level 2, 160"});
    const auto lines = run.Lines();
    // Past the tutorial's missions: the tier's intro, the cluster's icons, and the first campaign mission,
    // whose reward screen ends the tutorial; its win is still recorded and paid.
    const std::string brief = "Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/";
    const std::string last = "T1_C1_P1_HA_Annihilate", next = "T1_C2_P1_LA_Defend";
    const int won = ExpectInOrder(
        run,
        {"popup opened: TierUnlockedPopUp_2",
         "autopilot: press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose",
         "Event : TierIntro_1",
         "campaign map: ftue_1 PopIn at ",
         "campaign map: ftue_2 PopIn at ",
         "campaign map: ftue_3 PopIn at ",
         "campaign map: " + last + " PopIn at ",
         "campaign map: focus on " + last,
         "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/" + last,
         "campaign map: " + last + " chosen",
         "briefing: " + last + " (Progression_Unlocked)",
         "autopilot: press " + brief + "Aircraft/Slot0",
         "menu screen: MiniLoadOut",
         "loadout: done, cannon_1_normal equipped",
         "autopilot: press " + brief + "Launch",
         "launch: " + last,
         "menu screen: UGUIConsumables",
         "autopilot: press Canvas/UGUIConsumables/Attack",
         "consumable loadout: take-off",
         "StartCinematic name _Gunship_High1_TAKEOFF_DAY",
         "EndCinematic 7",
         "NextLevelToLoad => " + last,
         "scene '" + last + "' loaded",
         "HovrenAssemblyScript: assembled veh_high1, class HIGHALTITUDE, health 1000; slot 0: "
         "cannon_1_normal "
         "(PlayerWeapon_Cannon); slot 1: rocket_1_normal (PlayerWeapon_RocketLauncher); slot 2: "
         "missile_1_normal (PlayerWeapon_Missile); perks: none",
         "mission start: " + last + ", InProgress",
         "kill: 'T72_",
         "mission end: " + last + ", Completed",
         "result overlay title: VICTORY",
         "NextLevelToLoad => MainUI",
         "scene 'MainUI' loaded",
         "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
         "tutorial state: 1000 TUTORIAL_COMPLETED",
         "reward paid: 300 and 50 XP",
         "menu screen: UGUIMapScreen",
         "wallet: 2700 grind, 0 premium, 200 intel",
         "player XP: level 2, 210",
         "campaign map: " + last + " completion played",
         "new cluster",
         "current cluster 2",
         "campaign map: " + next + " PopIn at ",
         "campaign map: focus on " + next,
         "autopilot: the cluster changed: " + last + " out, " + next + " in"},
        Find(lines, "tutorial state: 508 S5_REWARDS_5"));
    ExpectInOrder(
        run,
        {"campaign map: " + next + " chosen", "briefing: " + next, "launch: " + next,
         "consumable loadout: take-off", "scene '" + next + "' loaded",
         "mission start: " + next + ", InProgress", "mission end: " + next + ", Failed_TimeExpired",
         "result overlay title: DEFEAT", "result overlay reason: Time ran out.",
         "autopilot: press Canvas/ResultOverlay/Buttons/Proceed", "scene 'MainUI' loaded",
         "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next", "menu screen: UGUIMapScreen",
         "campaign map: mission outcome 'lost' reported to the rewarder", "last mission result: LOSE",
         "campaign map: tier 1: " + next, "campaign map: focus on " + next, "autopilot: the road is done"},
        won + 1);
    EXPECT_EQ(Find(lines, "hud: fire", Find(lines, "scene '" + next + "' loaded")), -1)
        << "the lost mission is flown without firing";
    EXPECT_EQ(Find(lines, "reward paid: ", won), -1) << "a loss pays nothing";
    // Each launch plays its aircraft's take-off clip to its end, once, and the level loads after it.
    for (const auto& mission : std::vector<std::string>{"ftue_1", "ftue_2", "ftue_3", last, next}) {
        SCOPED_TRACE(mission);
        const int launch = Find(lines, "launch: " + mission);
        const int start = Find(lines, "StartCinematic name _Gunship_", launch);
        ASSERT_GE(start, 0);
        EXPECT_GT(Find(lines, "EndCinematic 7", start), start);
        EXPECT_GT(Find(lines, "NextLevelToLoad => " + mission, start), Find(lines, "EndCinematic 7", start));
        EXPECT_EQ(Find(lines, "launch: " + mission, launch + 1), -1) << "launched once";
    }
    EXPECT_EQ(Find(lines, "no clip template InGameCinematics/_Gunship_"), -1) << run.output;

    // A second start opens the menu with the run's wallet, and its map holds what the run left open.
    const auto again = StartOnTheMap(data, (dir.path() / "again.txt").string());
    ASSERT_TRUE(again.Succeeded()) << again.output;
    ExpectInOrder(again, {"scene 'MainUI' loaded", "  wallet: " + LastWallet(lines),
                          "menu screen: UGUIMapScreen", "campaign map: tier 1: " + next});
    EXPECT_EQ(Find(again.Lines(), "scene 'TutorialScene"), -1) << again.output;
    EXPECT_EQ(Find(again.Lines(), "tutorial state"), -1) << again.output;

    // The road run again on the folder plays on from where the game stands: the win of the cluster's
    // last progression mission leaves the map focusing none, and the road chooses the tier's open mini boss.
    const std::string boss = "T1_C2_MB_HA";
    const auto onward = Autopilot(data, (dir.path() / "onward.txt").string());
    ASSERT_TRUE(onward.Succeeded()) << onward.output;
    ExpectInOrder(onward, {"launch: " + next, "mission end: " + next + ", Completed", "all missions done",
                           "autopilot: the tier's progression missions are won",
                           "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/" + boss,
                           "launch: " + boss, "autopilot: the road is done"});

    const auto second = twin.get();
    ASSERT_TRUE(second.Succeeded()) << second.output;
    EXPECT_EQ(WithoutFolder(run, data), WithoutFolder(second, twinData));
    const int launch = Find(lines, "launch: ftue_1");
    EXPECT_GT(Find(lines, "menu screen: UGUIConsumables", launch), Find(lines, "launch: ftue_2"))
        << "with no consumable for the aircraft the tutorial's launch skips the consumable loadout";
    const int fifth = Find(lines, "launch: ftue_3");
    const int consumables = Find(lines, "menu screen: UGUIConsumables", fifth);
    EXPECT_TRUE(consumables < 0 || consumables > Find(lines, "scene 'ftue_3' loaded", fifth))
        << "the airstrike is no high-altitude one";
    // The low-altitude aircraft's weapons kill where its aim points: each of the level's three tanks falls
    // to one of them.
    const int low = Find(lines, "scene 'ftue_2' loaded");
    const int lowEnd = Find(lines, "mission end: ftue_2", low);
    int kills = 0;
    for (int i = Find(lines, "' by 'PlayerWeapon_", low); i > low && i < lowEnd;
         i = Find(lines, "' by 'PlayerWeapon_", i + 1))
        ++kills;
    EXPECT_EQ(kills, 3) << run.output;
    const int fire = Find(lines, "hud: fire");
    EXPECT_EQ(Find(lines, "hud: stop firing", fire), Find(lines, "autopilot: lift finger 1", fire) + 1)
        << "the held fire button fires until its finger lifts";
    // The helicopters fall to the player's weapons, not to the launcher's missiles.
    const int firstHeli = Find(lines, "kill: 'Heli_");
    ASSERT_GE(firstHeli, 0);
    for (int i : {firstHeli, Find(lines, "kill: 'Heli_", firstHeli + 1)})
        EXPECT_NE(lines.at(static_cast<std::size_t>(i)).find("by 'PlayerWeapon_"), std::string::npos)
            << lines.at(static_cast<std::size_t>(i));
}

constexpr const char* kSightSeed = "1";

TEST(CampaignRoad, APlayerPastTheTutorialWinsAMissionFromTheMapThenLosesTheNextAndIsBackOnTheMap) {
    testsupport::TempDir dir("road-campaign");
    auto fixture = [&](const std::string& name) {
        const std::string data = (dir.path() / name).string();
        EXPECT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, kQuiet,
                                     (dir.path() / (name + "-fixture.txt")).string())
                        .Succeeded());
        return data;
    };
    const std::string first = fixture("a"), second = fixture("b");
    // Which units come into view before the tanks fall rests on the run's random draws (the menu's voice
    // draws among them); this seed's fight lasts long enough to turn past the others.
    const auto run = Autopilot(first, (dir.path() / "a.txt").string(), {}, kSightSeed);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string brief = "Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif/";
    const int won = ExpectInOrder(
        run,
        {"scene 'MainUI' loaded", "menu screen: UGUIHomeScreenPanel",
         "autopilot: press Canvas/Header/Navigation", "menu screen: UGUIMapScreen",
         "campaign map: focus on ftue_1", "popup opened: TierUnlockedPopUp_2",
         "autopilot: press Canvas/Viewport/TierUnlockedPopUp_2(Clone)/TapToClose",
         "autopilot: press Canvas/UGUIMapScreen/Map/Content/Scale/Icons/ftue_1",
         "campaign map: ftue_1 chosen", "briefing: ftue_1", "autopilot: press " + brief + "Aircraft/Slot0",
         "menu screen: MiniLoadOut", "loadout: done, cannon_1_normal equipped",
         "autopilot: press " + brief + "Launch", "launch: ftue_1", "menu screen: UGUIConsumables",
         "autopilot: press Canvas/UGUIConsumables/Attack", "consumable loadout: take-off",
         "scene 'loading' loaded", "scene 'ftue_1' loaded",
         // The bare rig is armed from the loadout, a weapon per slot.
         "HovrenAssemblyScript: assembled veh_high1, class HIGHALTITUDE, health 1000; slot 0: "
         "cannon_1_normal (PlayerWeapon_Cannon); slot 1: rocket_1_normal (PlayerWeapon_RocketLauncher); "
         "slot 2: missile_1_normal (PlayerWeapon_Missile); perks: none",
         "Objective loaded: KillTanks3 (win)", "mission start: ftue_1, InProgress",
         "autopilot: hold Canvas/HudContainer/QM7_HUDMainMenuPanel/FireButton", "hud: fire",
         "autopilot: drag aim to ", "autopilot: change weapon to ", "kill: 'T72_",
         "mission end: ftue_1, Completed", "result overlay title: VICTORY", "scene 'MainUI' loaded",
         "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next", "reward paid: 300 and 50 XP",
         "menu screen: UGUIMapScreen", "campaign map: mission outcome 'won' reported to the rewarder",
         "wallet: 1300 grind, 5 premium, 0 intel", "player XP: level 1, 50", "last mission result: WIN",
         "campaign map: ftue_1 completion played", "same cluster", "campaign map: focus on ftue_2"});
    ExpectInOrder(
        run,
        {"campaign map: ftue_2 chosen", "briefing: ftue_2", "launch: ftue_2", "consumable loadout: take-off",
         "scene 'ftue_2' loaded", "mission start: ftue_2, InProgress",
         "mission end: ftue_2, Failed_TimeExpired", "result overlay title: DEFEAT",
         "result overlay reason: Time ran out.", "autopilot: press Canvas/ResultOverlay/Buttons/Proceed",
         "scene 'MainUI' loaded", "menu screen: UGUIResultScreenPanel",
         "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next", "autopilot: back key",
         "menu screen: UGUIMapScreen", "campaign map: mission outcome 'lost' reported to the rewarder",
         "last mission result: LOSE", "campaign map: focus on ftue_2", "autopilot: the road is done"},
        won + 1);
    const auto lines = run.Lines();
    // The level reads out its objectives as the panel words them, and the player meets more than tanks:
    // the helicopter, the launcher, the radar truck, the squad and the depot stand around them.
    const int level = Find(lines, "scene 'ftue_1' loaded");
    const int levelEnd = Find(lines, "mission end: ftue_1", level);
    EXPECT_LT(ExpectInOrder(run,
                            {"autopilot: objective: Destroy 3 tanks (win)",
                             "autopilot: objective: Finish before time runs out (lose)"},
                            level),
              levelEnd);
    std::set<std::string> kinds;
    const std::string meets = "autopilot: meets ";
    for (int i = Find(lines, meets, level); i >= 0 && i < levelEnd; i = Find(lines, meets, i + 1)) {
        const std::string& line = lines.at(static_cast<std::size_t>(i));
        kinds.insert(line.substr(meets.size(), line.find(' ', meets.size()) - meets.size()));
    }
    kinds.erase("Tank");
    EXPECT_GE(kinds.size(), 3u) << run.output;
    EXPECT_EQ(Find(lines, "hud: fire", Find(lines, "scene 'ftue_2' loaded")), -1)
        << "the lost mission is flown without firing";
    int settled = 0;
    for (const auto& line : lines)
        settled += line.find("reward screen: back to the campaign map") != std::string::npos;
    EXPECT_EQ(settled, 2) << "each mission is settled once";

    // A second start in the folder opens the menu, not the tutorial, with the run's wallet.
    const auto again = apptest::RunGame({"--data-dir", first, "--seconds", "4"}, kQuiet,
                                        (dir.path() / "again.txt").string());
    ASSERT_TRUE(again.Succeeded()) << again.output;
    ExpectInOrder(again, {"scene 'MainUI' loaded", "  wallet: " + LastWallet(lines)});
    EXPECT_EQ(Find(again.Lines(), "scene 'TutorialScene"), -1) << again.output;

    // The same seed and start time play the same road.
    const auto twin = Autopilot(second, (dir.path() / "b.txt").string(), {}, kSightSeed);
    ASSERT_TRUE(twin.Succeeded()) << twin.output;
    EXPECT_EQ(WithoutFolder(run, first), WithoutFolder(twin, second));
}

/// The game time printed at the end of a map line "... at S s".
double At(const Lines& lines, int line) {
    const auto& text = lines.at(static_cast<std::size_t>(line));
    const auto at = text.rfind(" at ");
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + 4);
}

TEST(CampaignRoad, WinningTheLastOpenMissionOfTheFirstClusterBringsInTheNextCluster) {
    testsupport::TempDir dir("road-cluster");
    const std::string data = (dir.path() / "data").string();
    ASSERT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, kQuiet,
                                 (dir.path() / "fixture.txt").string())
                    .Succeeded());
    // Tier 1's first cluster won but for its last progression mission, as the profile keeps it: the
    // record of tier 1, cluster 1, with its completed missions.
    engine::PlayerPrefs::Open(data);
    ASSERT_EQ(engine::PlayerPrefs::GetInt("Player1TierCount", 0), 1);
    ASSERT_EQ(engine::PlayerPrefs::GetInt("Player10TierIndex", 0), 1);
    ASSERT_EQ(engine::PlayerPrefs::GetInt("Player10ClusterIndex", 0), 1);
    const std::vector<std::string> earlier = {"ftue_1", "ftue_2", "ftue_3"};
    engine::PlayerPrefs::SetInt("Player10MissionCount", static_cast<int>(earlier.size()));
    for (std::size_t j = 0; j < earlier.size(); ++j)
        engine::PlayerPrefs::SetString("Player10Mission" + std::to_string(j) + "_1_1", earlier[j]);
    // Three wins on, the tier's intro is long seen (the flag's key ends in a blank).
    engine::PlayerPrefs::SetInt("NEWTIERUNLOCKED ", 0);
    engine::PlayerPrefs::Close();

    const auto run = Autopilot(data, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string last = "T1_C1_P1_HA_Annihilate", next = "T1_C2_P1_LA_Defend";
    ExpectInOrder(run, {"menu screen: UGUIMapScreen",
                        "campaign map: focus on " + last,
                        "campaign map: " + last + " chosen",
                        "launch: " + last,
                        "scene '" + last + "' loaded",
                        "mission start: " + last + ", InProgress",
                        "mission end: " + last + ", Completed",
                        "result overlay title: VICTORY",
                        "menu screen: UGUIResultScreenPanel",
                        "autopilot: press Canvas/UGUIResultScreenPanel/PVEResult/Common/Next",
                        "reward paid: 300 and 50 XP",
                        "menu screen: UGUIMapScreen",
                        "last mission result: WIN",
                        "campaign map: " + last + " completion played",
                        "new cluster",
                        "campaign map: " + last + " PopOut at ",
                        "current cluster 2",
                        "campaign map: " + next + " PopIn at ",
                        "campaign map: focus on " + next,
                        "autopilot: the cluster changed: " + last + " out, " + next + " in"});
    const auto lines = run.Lines();
    const int completion = Find(lines, "campaign map: " + last + " completion played");
    EXPECT_EQ(Find(lines, "same cluster", completion), -1) << run.output;
    // The cluster's icons go in their order on the map, 0.07 s apart (to a frame: the printed times are
    // frame times, rounded); the next cluster's first icon comes in at once once the last icon's 0.25 s
    // pop-out is over.
    constexpr double kFrame = 1.0 / 60, kRounding = 0.002;
    std::vector<std::string> outIcons;
    std::vector<double> out;
    for (int i = Find(lines, " PopOut at ", completion); i >= 0; i = Find(lines, " PopOut at ", i + 1)) {
        const auto& text = lines.at(static_cast<std::size_t>(i));
        const auto name = text.find("campaign map: ") + 14;
        outIcons.push_back(text.substr(name, text.find(" PopOut") - name));
        out.push_back(At(lines, i));
    }
    ASSERT_EQ(outIcons, (std::vector<std::string>{"ftue_1", "ftue_2", "ftue_3", last})) << run.output;
    for (std::size_t j = 1; j < out.size(); ++j) {
        EXPECT_GE(out[j] - out[0], 0.07 * static_cast<double>(j) - kRounding) << outIcons[j];
        EXPECT_LE(out[j] - out[0], 0.07 * static_cast<double>(j) + kFrame + kRounding) << outIcons[j];
    }
    const int popIn = Find(lines, "campaign map: " + next + " PopIn at ", completion);
    const double refresh = 0.07 * 3 + 0.25;
    EXPECT_GE(At(lines, popIn) - out[0], refresh - kRounding);
    EXPECT_LE(At(lines, popIn) - out[0], refresh + kFrame + kRounding);
    for (const auto& icon : outIcons)
        EXPECT_EQ(Find(lines, "campaign map: " + icon + " PopIn", popIn), -1) << icon << " stays gone";
    EXPECT_EQ(Find(lines, "campaign map: focus on ", completion),
              Find(lines, "campaign map: focus on " + next, completion))
        << "the focus goes straight to the new cluster's mission";

    // The change is kept: the next start's map holds the second cluster only.
    const auto again = StartOnTheMap(data, (dir.path() / "again.txt").string());
    ASSERT_TRUE(again.Succeeded()) << again.output;
    const int tier = ExpectInOrder(again, {"menu screen: UGUIMapScreen", "campaign map: tier 1: "});
    EXPECT_EQ(again.Lines().at(static_cast<std::size_t>(tier)), "campaign map: tier 1: " + next);
    ExpectInOrder(again, {"campaign map: focus on " + next}, tier + 1);
}

// Run after run on one folder, the road reaches the second tier. Its levels' allies stand out of the enemies'
// reach, so a level left unfought fails only when the campaign's 600 s time limit runs out, beyond the 150 s
// a quicker loss takes. After a win there the map's rules may move its focus nowhere: the second tier's
// special grind focus names a mission the map does not show, and once no progression mission is left the
// grind mission just won is focused again; the road goes on from there and does not choose the mission it
// has just won, whose icon replays its completion instead of wearing its tick.
TEST(CampaignRoad, RunsIntoTheSecondTierLoseAtTheTimeLimitAndGoOnFromAFocusTheMapKeeps) {
    testsupport::TempDir dir("road-tier2");
    const std::string data = (dir.path() / "data").string();
    auto run = [&](int n) {
        return Autopilot(data, (dir.path() / ("run" + std::to_string(n) + ".txt")).string());
    };
    for (int n = 1; n <= 4; ++n) {
        const auto earlier = run(n);
        ASSERT_TRUE(earlier.Succeeded()) << "run " << n << "\n" << earlier.output;
    }
    const auto fifth = run(5);
    EXPECT_TRUE(fifth.Succeeded()) << fifth.output;
    ExpectInOrder(fifth,
                  {"mission end: T2_BOSS, Completed", "launch: T2_C1_P2_LA_Annihilate",
                   "Objective loaded: Defend2 (lose)", "mission start: T2_C1_P2_LA_Annihilate, InProgress",
                   "mission end: T2_C1_P2_LA_Annihilate, Failed_TimeExpired", "autopilot: the road is done"});

    // The loss leg of this run flies the escort, which, unfought, reaches its extraction: its end is left
    // out.
    const std::string won = "T2_C1_P2_LA_Annihilate";
    const auto sixth = run(6);
    const auto lines = sixth.Lines();
    const int completion = ExpectInOrder(
        sixth, {"mission end: " + won + ", Completed", "campaign map: " + won + " completion played"});
    const int stays =
        ExpectInOrder(sixth, {"autopilot: the map's focus stays on no mission"}, completion + 1);
    EXPECT_EQ(Find(lines, "campaign map: focus on ", completion), -1) << "the map focuses nothing\n"
                                                                      << sixth.output;
    ExpectInOrder(sixth, {"autopilot: step ", "launch: T2_C1_P1_HA_Escort"}, stays + 1);
    EXPECT_EQ(Find(lines, "campaign map: " + won + " chosen", completion), -1)
        << "the won mission is not chosen again";

    const auto seventh = run(7);
    ASSERT_TRUE(seventh.Succeeded()) << seventh.output;
    const auto eighth = run(8);
    EXPECT_TRUE(eighth.Succeeded()) << eighth.output;
    ExpectInOrder(eighth, {"mission end: T2_C1_G_HA, Completed", "campaign map: focus on T2_C1_G_HA",
                           "autopilot: the map's focus stays on T2_C1_G_HA",
                           "campaign map: T2_C1_G_HA chosen", "launch: T2_C1_G_HA",
                           "mission end: T2_C1_G_HA, Failed_TimeExpired", "autopilot: the road is done"});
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
