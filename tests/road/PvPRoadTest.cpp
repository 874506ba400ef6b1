#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/AsyncController.h"
#include "road/RoadChecks.h"
#include "services/AndroidDevice.h"
#include "support/FakeBackend.h"
#include "support/TempDir.h"

namespace {

using roadtest::Lines;
using testsupport::FakeBackend;

using roadtest::ExpectInOrder;
using roadtest::Find;

int Count(const Lines& lines, const std::string& part) {
    int n = 0;
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

double Score(const FakeBackend::User& u, const std::string& key, double none = -1) {
    for (const auto& [k, v] : u.scores)
        if (k == key) return v;
    return none;
}

/// Two players on one machine, each in a data folder of its own, against one fake backend that stays up
/// for the whole test.
class PvPRoad : public ::testing::Test {
protected:
    static constexpr long long kStart = 1767225600;  // 2026-01-01 00:00 UTC
    FakeBackend fake;
    testsupport::TempDir dir{"pvproad"};

    std::string Folder(const std::string& player) const { return (dir.path() / player).string(); }

    /// A player past the first-time tutorial with PvP unlocked (level 3, the PvP tutorial seen), bound
    /// to its folder's device under a user name, not a guest.
    void Fixture(const std::string& player, const std::string& device, int intel = 0) {
        const std::string data = Folder(player);
        ASSERT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played",
                                      "--start-time", std::to_string(kStart)},
                                     kQuiet, (dir.path() / (player + "-fixture.txt")).string())
                        .Succeeded());
        engine::PlayerPrefs::Open(data);
        engine::PlayerPrefs::SetInt("Player1XP", 2000);
        engine::PlayerPrefs::SetInt("Player1Level", 3);
        engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
        if (intel > 0) engine::PlayerPrefs::SetInt("Player1Intel", intel);
        engine::PlayerPrefs::Close();
        std::ofstream(std::filesystem::path(data) / services::AndroidDevice::kDeviceIdFile) << device << "\n";
        fake.AddUser("username", player, {{"device_id", device}, {"roles", "Normal"}, {"name", player}});
    }

    apptest::GameRun Road(const std::string& player, const std::string& road, long long startTime,
                          const std::string& label) {
        std::vector<std::string> args{"--autopilot", "--road",       road,
                                      "--data-dir",  Folder(player), "--seed",
                                      "5",           "--start-time", std::to_string(startTime),
                                      "--backend",   fake.host()};
        std::vector<std::string> env = kQuiet;
        env.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + fake.appId());
        env.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey());
        return apptest::RunGame(args, env, (dir.path() / (label + ".txt")).string());
    }

    std::shared_ptr<PlayerProfile> CloudProfile(const std::string& player) const {
        for (const auto& e : fake.State("username", player, "latest"))
            if (e.key == AsyncController::constPlayerData && e.value.is_string())
                return AsyncController::DecompressDataObject<PlayerProfile>(e.value.get<std::string>());
        return nullptr;
    }

    inline static const std::vector<std::string> kQuiet = {"ASAN_OPTIONS=detect_leaks=0"};
};

TEST_F(PvPRoad, TheDefenderStoresItsBaseAndTheAttackerFindsItThroughTheLobby) {
    Fixture("defender", "desktop-00000000000000d1");
    Fixture("attacker", "desktop-00000000000000a1");

    // Run 1: the defender signs in, and its profile and scores go to the cloud.
    const auto defend = Road("defender", "pvp-defend", kStart + 3600, "run1");
    ASSERT_TRUE(defend.Succeeded()) << defend.output;
    ExpectInOrder(defend, {"online: signed in as defender (roles Normal)", "menu screen: UGUIPVPScreenPanel",
                           "autopilot: no attacks to show", "autopilot: the road is done"});
    const auto stored = CloudProfile("defender");
    ASSERT_TRUE(stored) << "PLAYERGAMEDATA holds the defender's profile";
    EXPECT_EQ(stored->PlayerData()->m_xpAmount, 2000);
    const auto defender = fake.FindUser("username", "defender");
    ASSERT_TRUE(defender);
    EXPECT_GT(Score(*defender, "x2"), 0) << "the base threat rating is pushed";

    // Run 2: the attacker pays a search on the PvP menu, the lobby gives it the defender, whose card shows
    // the rating the defender pushed, and one energy takes it into the PvP level against the stored base.
    const auto attack = Road("attacker", "pvp-attack", kStart + 3700, "run2");
    const auto lines = attack.Lines();
    const std::string rating = std::to_string(static_cast<int>(Score(*defender, "x2")));
    const int level =
        ExpectInOrder(attack, {"online: signed in as attacker (roles Normal)",
                               "pvp menu: search price 1 intel", "pvp menu: search paid, 1 intel",
                               "find match: searching", "find match: opponent 'defender', base rating ",
                               "energy: 2 energy", "scene 'loading' loaded", "mission start: , InProgress"});
    EXPECT_EQ(Count(lines, "pvp menu: search paid, "), 1) << attack.output;
    const int card = Find(lines, "find match: opponent ");
    ASSERT_GE(card, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(card)],
              "find match: opponent 'defender', base rating " + rating);
    EXPECT_EQ(Count(lines, "energy: "), 1) << "one energy is spent";
    // The base is the defender's stored one: one deck vehicle for each aircraft it owns (the sample
    // opponent of a direct level run owns three).
    EXPECT_EQ(Count(lines, "PVPLevelController: deck vehicle "),
              static_cast<int>(stored->OwnedVehicles().size()))
        << attack.output;
    // The PvP levels' HUD has no fire button, so the road stops at the fight.
    EXPECT_TRUE(WIFEXITED(attack.status) && WEXITSTATUS(attack.status) == 3) << attack.output;
    EXPECT_GT(Find(lines, "autopilot: step 13 'attack: victory' missed its goal", level), level)
        << attack.output;
    // No match is reported, and every request of both runs had a right frame.
    for (const auto& r : fake.requests()) {
        EXPECT_EQ(r.path.find("new_completed"), std::string::npos) << r.target;
        EXPECT_EQ(r.problem, "") << r.target;
    }
}

/// The intel wallet line a run printed last, or "" when none.
std::string LastWallet(const Lines& lines) {
    std::string last;
    for (const auto& line : lines)
        if (line.find("wallet: ") != std::string::npos && line.find(" intel") != std::string::npos)
            last = line.substr(line.find("wallet: "));
    return last;
}

TEST_F(PvPRoad, TheDefendersNextLoginPaysWhatAnAttackTookOnce) {
    Fixture("defender", "desktop-00000000000000d2", 100);
    const auto first = Road("defender", "pvp-defend", kStart + 3600, "run1");
    ASSERT_TRUE(first.Succeeded()) << first.output;
    const auto stored = CloudProfile("defender");
    ASSERT_TRUE(stored);
    // What the attacker's client writes after a won attack: a fifth of the stored uncollected intel, at
    // most the vault (200), as a change of x3.
    const int lost = std::min(200, static_cast<int>(std::lround(stored->m_uncollectedIntel / 5)));
    ASSERT_GT(lost, 0);
    fake.AddToScore("username", "defender", "x3", lost);

    const auto again = Road("defender", "pvp-defend", kStart + 3700, "run3");
    ASSERT_TRUE(again.Succeeded()) << again.output;
    EXPECT_NE(LastWallet(again.Lines()).find(", " + std::to_string(100 - lost) + " intel"), std::string::npos)
        << LastWallet(again.Lines()) << "\n"
        << again.output;
    EXPECT_EQ(Score(*fake.FindUser("username", "defender"), "x3"), 0) << "the loss is cleared once charged";

    // A fourth start charges nothing more.
    const auto fourth = Road("defender", "pvp-defend", kStart + 3800, "run4");
    ASSERT_TRUE(fourth.Succeeded()) << fourth.output;
    EXPECT_NE(LastWallet(fourth.Lines()).find(", " + std::to_string(100 - lost) + " intel"),
              std::string::npos)
        << LastWallet(fourth.Lines()) << "\n"
        << fourth.output;
}

TEST_F(PvPRoad, ALobbyWithNobodyInItShowsTheNotFoundViewAndSpendsNoEnergy) {
    Fixture("attacker", "desktop-00000000000000a2");
    const auto attack = Road("attacker", "pvp-attack", kStart + 3600, "alone");
    ASSERT_TRUE(attack.Succeeded()) << attack.output;
    const auto lines = attack.Lines();
    ExpectInOrder(attack, {"pvp menu: search paid, ", "find match: searching", "find match: not found",
                           "autopilot: the road is done"});
    EXPECT_EQ(Find(lines, "find match: opponent "), -1) << attack.output;
    EXPECT_EQ(Find(lines, "energy: "), -1) << "no energy spent";
    for (const auto& r : fake.requests())
        EXPECT_EQ(r.path.find("new_completed"), std::string::npos) << r.target;
}

}  // namespace
