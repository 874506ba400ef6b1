#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

/// The index of the first printed line holding `part`, or -1.
int LineOf(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

/// The first line holding each part comes after the first line holding the part before it.
void ExpectFirstLinesInOrder(const apptest::GameRun& run, const std::vector<std::string>& parts) {
    const auto lines = run.Lines();
    int last = -1;
    for (const auto& part : parts) {
        const int at = LineOf(lines, part);
        EXPECT_GT(at, last) << "missing or out of order: " << part << "\n" << run.output;
        last = at;
    }
}

TEST(PvPRunTest, TheAutopilotAttacksTheSampleBaseAndTheWinGoesToTheAccountController) {
    testsupport::TempDir dir("pvprun");
    const auto run = apptest::RunGame(
        {"--scene", "PVPScene", "--seconds", "40", "--data-dir", (dir.path() / "data").string()},
        {"ASAN_OPTIONS=detect_leaks=0"}, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::vector<std::string> expected = {
        "against 'Sample Defender' (3 aircraft",
        "spawner CarrierSpawner_1 places its units with health table PVPCarrier_1_0",
        "spawner ShieldSpawner_1 places its units with health table PVPShield_1_0",
        "spawner DestroyerSpawner_1 places its units with health table PVPDestroyer_1_0",
        "deck vehicle Gunship_High1_lowpoly(Clone) at helipad_1",
        "deck vehicle Gunship_High2_lowpoly(Clone) at helipad_3",
        "objective PVP_DestroyShield (win)",
        "kill: 'ShieldShip_2'",
        "mission ended: Completed",
        "match over (Completed), Win handed to the account controller",
    };
    ExpectFirstLinesInOrder(run, expected);
}

// A player past the tutorial flies both aircraft: the shield's fall switches it to the low one, and a
// carrier left to sail (the autopilot holds its fire at low altitude) reaches its destination and loses the
// match, on either scene.
TEST(PvPRunTest, ACarrierLeftToSailAfterTheShieldFallsEscapesAndTheMatchIsLost) {
    for (const char* scene : {"PVPScene", "PVPSceneLand"}) {
        SCOPED_TRACE(scene);
        testsupport::TempDir dir("pvpescape");
        const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
        ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
        const auto run =
            apptest::RunGame({"--scene", scene, "--seconds", "285", "--hold-fire-low", "--data-dir", data},
                             {"ASAN_OPTIONS=detect_leaks=0"}, out);
        ASSERT_TRUE(run.Succeeded()) << run.output;
        const auto lines = run.Lines();
        const std::vector<std::string> expected = {
            "objective PVP_DestroyShield (win)",
            "kill: 'ShieldShip_2'",
            "Completed held until the low-altitude objectives are loaded",
            "StartCinematic name _AND__HA_TO_LA",
            "objective DestroyBridges (win)",
            "objective CarrierEscaped (lose)",
            "autopilot: hold fire at low altitude",
            "mission ended: Failed_EnemyAtPoint",
            "match over (Failed_EnemyAtPoint), Loss handed to the account controller",
        };
        ExpectFirstLinesInOrder(run, expected);
        EXPECT_EQ(LineOf(lines, "mission ended: Completed"), -1) << "the shield's fall wins nothing";
        EXPECT_EQ(LineOf(lines, "kill: 'Bridge"), -1);
    }
}

TEST(PvPRunTest, ADirectRunPlaysWithTheStoredProfileAndQuitsWithoutBlankingIt) {
    testsupport::TempDir dir("pvpstored");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("Player1XP", 2000);
    engine::PlayerPrefs::SetInt("Player1Level", 3);
    const int vehicles = engine::PlayerPrefs::GetInt("Player1VehicleCount", 0);
    engine::PlayerPrefs::Close();
    ASSERT_GT(vehicles, 0);
    const auto run = apptest::RunGame({"--scene", "PVPScene", "--seconds", "2", "--data-dir", data},
                                      {"ASAN_OPTIONS=detect_leaks=0"}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    engine::PlayerPrefs::Open(data);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1XP", 0), 2000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1Level", 0), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1VehicleCount", 0), vehicles);
    engine::PlayerPrefs::Close();
}

}  // namespace

// At these seeds the nearest enemy vehicle after the first shield ship is one the gun cannot bring down
// from high altitude (a bridge, a deck aircraft): held on it, the match ran out of time with the shield
// standing. Passed over for a while, it leaves the rest to be fought, and the match plays both phases.
TEST(PvPRunTest, AVehicleThatDoesNotFallIsPassedOverAndTheMatchPlaysBothPhases) {
    for (const char* scene : {"PVPScene", "PVPSceneLand"}) {
        SCOPED_TRACE(scene);
        testsupport::TempDir dir("pvpsetaside");
        const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
        ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
        const auto run =
            apptest::RunGame({"--scene", scene, "--seconds", "330", "--seed", "3", "--data-dir", data},
                             {"ASAN_OPTIONS=detect_leaks=0"}, out);
        ASSERT_TRUE(run.Succeeded()) << run.output;
        const std::vector<std::string> expected = {
            "autopilot: sets '",
            "Completed held until the low-altitude objectives are loaded",
            "objective DestroyBridges (win)",
            "match over (Completed), Win handed to the account controller",
        };
        ExpectFirstLinesInOrder(run, expected);
    }
}
