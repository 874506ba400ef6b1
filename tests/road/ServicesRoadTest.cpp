// The PvP roads against the services stand-in run as a program of its own (hovren-services), and a default
// `hovren --services` run against the stand-in it starts inside the game.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "engine/platform/PlayerPrefs.h"
#include "road/MovedPorts.h"
#include "road/RoadChecks.h"
#include "services/AndroidDevice.h"
#include "services/standin/FakeBackend.h"
#include "services/standin/ServicesStandIn.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using roadtest::Count;
using roadtest::ExpectInOrder;
using roadtest::Find;
using roadtest::FreePort;
using roadtest::Lines;
using roadtest::MovedAssets;
using services::standin::FakeBackend;
using services::standin::ServicesStandIn;

double StoredScore(const FakeBackend::User& u, const std::string& key) {
    for (const auto& [k, v] : u.scores)
        if (k == key) return v;
    return 0;
}

/// The intel of the last wallet line a run printed; -1 when none.
int LastIntel(const Lines& lines) {
    int intel = -1;
    for (const auto& line : lines) {
        int grind = 0, premium = 0, value = 0;
        const auto at = line.find("wallet: ");
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at, "wallet: %d grind, %d premium, %d intel", &grind, &premium,
                        &value) == 3)
            intel = value;
    }
    return intel;
}

/// hovren-services as a process of its own on free ports, its output in a file; stopped as a player stops
/// it (SIGTERM), killed only when it does not stop in time.
class ServicesProcess {
public:
    ServicesProcess(const std::string& dataDir, const fs::path& output) : m_output(output) {
        m_pid = fork();
        if (m_pid == 0) {
            FILE* out = std::fopen(output.c_str(), "w");
            if (!out) _exit(126);
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
            execl(HOVREN_SERVICES_EXE, HOVREN_SERVICES_EXE, "--data-dir", dataDir.c_str(), "--backend-port",
                  "0", "--web-port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::regex started(
            R"(services: backend on (http://127\.0\.0\.1:\d+), web services on (http://127\.0\.0\.1:\d+))");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::smatch m;
            const std::string text = roadtest::FileText(output);
            if (std::regex_search(text, m, started)) {
                m_backend = m[1];
                m_web = m[2];
                return;
            }
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~ServicesProcess() { Stop(); }
    /// Its exit status; -1 when it had to be killed.
    int Stop() {
        if (m_pid <= 0) return m_status;
        kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                m_pid = -1;
                return m_status = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_pid = -1;
        return m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool running() const { return !m_backend.empty() && m_pid > 0; }
    const std::string& backend() const { return m_backend; }
    const std::string& web() const { return m_web; }
    std::string output() const { return roadtest::FileText(m_output); }

private:
    fs::path m_output;
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_backend, m_web;
};

/// Players in data folders of their own against one stand-in folder.
class ServicesRoad : public ::testing::Test {
public:
    static constexpr long long kStart = 1767225600;  // 2026-01-01 00:00 UTC
    testsupport::TempDir dir{"servicesroad"};
    std::string services = (dir.path() / "services").string();
    inline static const std::vector<std::string> kQuiet = {"ASAN_OPTIONS=detect_leaks=0"};

    std::string Folder(const std::string& player) const { return (dir.path() / player).string(); }

    /// A player past the tutorial with PvP open, its account made in the stand-in's folder under a user
    /// name bound to its folder's device (while no stand-in runs on the folder).
    void Fixture(const std::vector<std::string>& players, int defenderIntel = 100) {
        std::vector<std::future<apptest::GameRun>> runs;
        for (const auto& player : players)
            runs.push_back(std::async(std::launch::async, [this, player] {
                return apptest::RunGame({"--data-dir", Folder(player), "--seconds", "6", "--tutorial-played",
                                         "--start-time", std::to_string(kStart)},
                                        kQuiet, (dir.path() / (player + "-fixture.txt")).string());
            }));
        for (auto& run : runs) ASSERT_TRUE(run.get().Succeeded());
        ServicesStandIn::Credentials(services, true);
        FakeBackend::Options seeding;
        seeding.dataDir = services;
        FakeBackend backend(seeding);
        int n = 0;
        for (const auto& player : players) {
            const std::string data = Folder(player);
            engine::PlayerPrefs::Open(data);
            engine::PlayerPrefs::SetInt("Player1XP", 2000);
            engine::PlayerPrefs::SetInt("Player1Level", 3);
            engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
            if (player.rfind("defender", 0) == 0) engine::PlayerPrefs::SetInt("Player1Intel", defenderIntel);
            engine::PlayerPrefs::Close();
            char device[32];
            std::snprintf(device, sizeof device, "desktop-%016x", 0x5e0000 + n++);
            std::ofstream(fs::path(data) / services::AndroidDevice::kDeviceIdFile) << device << "\n";
            backend.AddUser("username", player,
                            {{"device_id", device}, {"roles", "Normal"}, {"name", player}});
        }
    }

    apptest::GameRun Road(const std::string& backend, const std::string& player, const std::string& road,
                          long long startTime, const std::string& label, const std::string& seed = "5") {
        const auto [appId, secret] = ServicesStandIn::Credentials(services, false);
        std::vector<std::string> env = kQuiet;
        env.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + appId);
        env.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + secret);
        return apptest::RunGame({"--autopilot", "--road", road, "--data-dir", Folder(player), "--seed", seed,
                                 "--start-time", std::to_string(startTime), "--backend", backend},
                                env, (dir.path() / (label + ".txt")).string());
    }

    /// The stand-in's saved state, read while no stand-in runs on the folder.
    template <class F>
    void Inspect(F&& read) {
        FakeBackend::Options o;
        o.dataDir = services;
        FakeBackend backend(o);
        EXPECT_TRUE(backend.IntegrityCheck());
        read(backend);
    }

    /// The one match the stand-in's folder holds, the attacker's on the defender, and the intel it took
    /// from the defender; -1 without it.
    int DefendersLoss() {
        int loss = -1;
        Inspect([&](FakeBackend& backend) {
            const auto matches = backend.CompletedSessions();
            ASSERT_EQ(matches.size(), 1u);
            EXPECT_EQ(matches[0].senderId, "attacker");
            EXPECT_EQ(matches[0].oppnId, "defender");
            loss = static_cast<int>(StoredScore(*backend.FindUser("username", "defender"), "x3"));
        });
        return loss;
    }
};

// The attack's fight is won whatever the seed: the shield's ships show their markers out of view, and the
// autopilot turns toward them as a player would; the shield's fall then takes it down to the carrier's
// bridges and deck aircraft, which it destroys before the carrier escapes.
TEST_F(ServicesRoad, TheAttackWinsItsFightAtEachOfSeveralSeeds) {
    const std::vector<std::string> seeds = {"2", "4", "7"};
    std::vector<std::string> players = {"defender"};
    for (const auto& seed : seeds) players.push_back("attacker" + seed);
    Fixture(players);
    if (HasFatalFailure()) return;
    ServicesProcess standIn(services, dir.path() / "services-1.txt");
    ASSERT_TRUE(standIn.running()) << standIn.output();
    const auto defend = Road(standIn.backend(), "defender", "pvp-defend", kStart + 3600, "defend");
    ASSERT_TRUE(defend.Succeeded()) << defend.output;
    std::vector<std::future<apptest::GameRun>> attacks;
    for (const auto& seed : seeds)
        attacks.push_back(std::async(std::launch::async, [&, seed] {
            return Road(standIn.backend(), "attacker" + seed, "pvp-attack", kStart + 3700, "attack" + seed,
                        seed);
        }));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE("seed " + seeds[i]);
        const auto attack = attacks[i].get();
        EXPECT_TRUE(attack.Succeeded()) << attack.output;
        ExpectInOrder(attack, {"find match: opponent '", "autopilot: the shield is down",
                               "autopilot: switched to the low aircraft", "autopilot: the carrier hit: ",
                               "mission ended: Completed", "autopilot: the road is done"});
    }
    EXPECT_EQ(standIn.Stop(), 0);
}

// New players on their way to PvP, at seeds whose mini boss was lost: at one the launchers stand behind a
// squad, whose panic area must let the shots through; at the other the last tank, which shows no marker, is
// found only by a look around at more than one slope.
TEST_F(ServicesRoad, ANewPlayersWayToPvPWinsTheMiniBossAtSeedsThatLostIt) {
    ServicesStandIn::Credentials(services, true);
    ServicesProcess standIn(services, dir.path() / "services-1.txt");
    ASSERT_TRUE(standIn.running()) << standIn.output();
    auto port = [](const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); };
    const fs::path assets = MovedAssets(dir.path(), port(standIn.backend()), port(standIn.web()));
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    const std::vector<std::string> seeds = {"10", "14"};
    std::vector<std::future<apptest::GameRun>> roads;
    for (const auto& seed : seeds)
        roads.push_back(std::async(std::launch::async, [&, seed] {
            return apptest::RunGame({"--services", "--services-dir", services, "--autopilot", "--road",
                                     "pvp-defend", "--data-dir", Folder("pilot" + seed), "--seed", seed},
                                    env, (dir.path() / ("pilot" + seed + ".txt")).string());
        }));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE("seed " + seeds[i]);
        const auto road = roads[i].get();
        EXPECT_TRUE(road.Succeeded()) << road.output;
        ExpectInOrder(road, {"launch: T1_C2_MB_HA", "mission end: T1_C2_MB_HA, Completed",
                             "autopilot: level 3: PvP is open", "autopilot: the road is done"});
    }
    EXPECT_EQ(standIn.Stop(), 0);
}

TEST_F(ServicesRoad, TheAttackIsKeptAcrossARestartAndTheDefenderPaysOnceAndReadsIt) {
    Fixture({"defender", "attacker"});
    if (HasFatalFailure()) return;
    int walletBefore = -1;
    {
        ServicesProcess standIn(services, dir.path() / "services-1.txt");
        ASSERT_TRUE(standIn.running()) << standIn.output();
        const auto defend = Road(standIn.backend(), "defender", "pvp-defend", kStart + 3600, "run1");
        ASSERT_TRUE(defend.Succeeded()) << defend.output;
        ExpectInOrder(defend, {"online: signed in as defender", "autopilot: no attacks to show",
                               "autopilot: the road is done"});
        walletBefore = LastIntel(defend.Lines());
        const auto attack = Road(standIn.backend(), "attacker", "pvp-attack", kStart + 3700, "run2");
        ASSERT_TRUE(attack.Succeeded()) << attack.output;
        ExpectInOrder(
            attack,
            {"online: signed in as attacker", "find match: opponent 'defender'", "mission ended: Completed",
             "online: match reported: attacker attacked defender, Win", "autopilot: the road is done"});
        EXPECT_EQ(standIn.Stop(), 0) << "a terminated stand-in stops cleanly";
        const auto log = roadtest::FileText(fs::path(services) / ServicesStandIn::kLogFile);
        EXPECT_NE(log.find("backend: POST session/username/*/new_completed user 2 200"), std::string::npos)
            << "the route and the attacker's number in the store";
        EXPECT_EQ(log.find(ServicesStandIn::Credentials(services, false).second), std::string::npos)
            << "the log keeps no secret key";
    }
    ASSERT_GE(walletBefore, 0);
    // Between the runs, the folder holds the match and the defender's loss.
    const int loss = DefendersLoss();
    ASSERT_GT(loss, 0);

    ServicesProcess again(services, dir.path() / "services-2.txt");
    ASSERT_TRUE(again.running()) << again.output();
    const auto collect = Road(again.backend(), "defender", "pvp-defend", kStart + 3800, "run3");
    ASSERT_TRUE(collect.Succeeded()) << collect.output;
    const auto lines = collect.Lines();
    const std::string row =
        "autopilot: battle log row: attacker, ATTACK WON, -" + std::to_string(loss) + ", revenge";
    ExpectInOrder(collect, {"online: signed in as defender", "menu screen: UGUIPVPScreenPanel", row,
                            "autopilot: the road is done"});
    EXPECT_EQ(Count(lines, "autopilot: battle log row: "), 1) << collect.output;
    EXPECT_EQ(LastIntel(lines), std::max(0, walletBefore - loss)) << "charged once, not twice";
    EXPECT_EQ(again.Stop(), 0);
    Inspect([&](FakeBackend& backend) {
        EXPECT_EQ(StoredScore(*backend.FindUser("username", "defender"), "x3"), 0)
            << "the loss is cleared once charged";
        EXPECT_EQ(backend.CompletedSessions().size(), 1u);
    });
}

// A default run with --services on a fresh folder: the shipped configuration's services, moved to free ports
// in a copy of the content so that no other test's run meets this stand-in, are answered by the stand-in the
// game starts, and the game takes the variables, prices and league list from it instead of falling back.
TEST_F(ServicesRoad, ADefaultServicesRunTakesVariablesPricesAndLeaguesFromTheStandIn) {
    const int backendPort = FreePort(), webPort = FreePort();
    const fs::path assets = MovedAssets(dir.path(), backendPort, webPort);
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    auto run = [&](const std::string& player) {
        return apptest::RunGame({"--services", "--services-dir", services, "--data-dir", Folder(player),
                                 "--seconds", "20", "--tutorial-played"},
                                env, (dir.path() / (player + ".txt")).string());
    };
    const auto fresh = run("player");
    ASSERT_TRUE(fresh.Succeeded()) << fresh.output;
    ExpectInOrder(fresh, {"services: started, backend on http://127.0.0.1:" + std::to_string(backendPort),
                          "online: signed in as "});
    auto log = roadtest::FileText(fs::path(services) / ServicesStandIn::kLogFile);
    for (const std::string request :
         {"web: GET /gamevariables/ 200", "web: POST /pricing/v2/getItemData2.0 200",
          "web: HEAD /generate_204 204", "web: GET /currency/ 200", "backend: POST "})
        EXPECT_NE(log.find(request), std::string::npos) << request << "\n" << log;
    const auto device = roadtest::FileText(fs::path(Folder("player")) / "device.log");
    EXPECT_EQ(device.find("Unable To get data from server"), std::string::npos)
        << "no fall-back to the shipped variables";
    EXPECT_EQ(device.find("RefreshPricingItems->>Server response is null"), std::string::npos);
    EXPECT_EQ(log.find("fetchRunningLeague"), std::string::npos) << "a new guest sees no leagues";

    // A player who sees leagues (level 3, PvP open, a named account): the league list comes from the
    // stand-in too.
    Fixture({"named"});
    if (HasFatalFailure()) return;
    const auto leagues = run("named");
    ASSERT_TRUE(leagues.Succeeded()) << leagues.output;
    log = roadtest::FileText(fs::path(services) / ServicesStandIn::kLogFile);
    EXPECT_NE(log.find("web: POST /kvgamesapi/fetchRunningLeague 200"), std::string::npos) << log;
}

// The README's three PvP commands as printed, on two fresh data folders, the stand-in started inside the
// game on the configured ports (moved to free ones) and its folder the default one: each new player plays
// what opens PvP (the tutorial, campaign wins to level 3, a user name chosen at the PvP button), the
// defender stores its base, the attacker finds it and wins, and the defender pays once and reads the attack.
// The third campaign win, which reaches level 3, is the tier's mini boss: its launchers must fall before they
// launch twice, and every enemy, soldiers included, within the victory step.
TEST_F(ServicesRoad, TheReadmePvPCommandsPlayAsPrintedOnFreshFolders) {
    const fs::path assets = MovedAssets(dir.path(), FreePort(), FreePort());
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    env.push_back("XDG_DATA_HOME=" + dir.path().string());
    services = (dir.path() / "hovren-services").string();
    auto command = [&](const std::string& road, const std::string& player, const std::string& label) {
        return apptest::RunGame({"--services", "--autopilot", "--road", road, "--data-dir", Folder(player)},
                                env, (dir.path() / (label + ".txt")).string());
    };
    const auto store = command("pvp-defend", "defender", "defend-1");
    ASSERT_TRUE(store.Succeeded()) << store.output;
    ExpectInOrder(
        store,
        {"scene 'TutorialScene1_NEW' loaded", "tutorial state: 1000 TUTORIAL_COMPLETED",
         "autopilot: level 2: PvP opens at level 3, a campaign mission first", "player XP: level 3, ",
         "autopilot: level 3: PvP is open", "popup opened: LoginPopup",
         "autopilot: type 'defender' into Canvas/Viewport/LoginPopup(Clone)/NameField",
         "menu screen: UGUIPVPScreenPanel", "autopilot: no attacks to show", "autopilot: the road is done"});
    const int walletBefore = LastIntel(store.Lines());
    ASSERT_GE(walletBefore, 0);
    Inspect([&](FakeBackend& backend) {
        EXPECT_TRUE(backend.FindUser("username", "defender")) << "the defender's account is named as typed";
    });

    const auto attack = command("pvp-attack", "attacker", "attack");
    ASSERT_TRUE(attack.Succeeded()) << attack.output;
    ExpectInOrder(attack,
                  {"autopilot: level 3: PvP is open",
                   "autopilot: type 'attacker' into Canvas/Viewport/LoginPopup(Clone)/NameField",
                   "find match: opponent 'defender'", "mission ended: Completed",
                   "online: match reported: attacker attacked defender, Win", "autopilot: the road is done"});
    const int loss = DefendersLoss();
    ASSERT_GE(loss, 0);

    const auto collect = command("pvp-defend", "defender", "defend-2");
    ASSERT_TRUE(collect.Succeeded()) << collect.output;
    const auto lines = collect.Lines();
    EXPECT_EQ(Find(lines, "scene 'TutorialScene"), -1) << "the second run starts where PvP is open";
    // Runs that follow each other at once leave the intel generator no time: a base stored with nothing
    // uncollected loses nothing, and its row shows no amount.
    const std::string lost = loss > 0 ? "-" + std::to_string(loss) : "";
    ExpectInOrder(collect, {"autopilot: level 3: PvP is open", "menu screen: UGUIPVPScreenPanel",
                            "autopilot: battle log row: attacker, ATTACK WON, " + lost + ", revenge",
                            "autopilot: the road is done"});
    EXPECT_EQ(Find(lines, "popup opened: LoginPopup"), -1) << "signed in under its name";
    EXPECT_EQ(LastIntel(lines), std::max(0, walletBefore - loss)) << "charged once";
}

// The menu road plays from wherever the saved game stands: from a fresh folder it first plays the tutorial
// and the campaign wins up to PvP; after a campaign road, whose wins claimed the level-up, it starts on
// the menu and finds none owed. Each run watches the shop's free videos up to the shipped limit of 3 a day
// (5 premium each at tier 1), sees the fourth refused with the wallet unchanged, also in the shop opened
// again, and reads the game-wide board, on which a rival with 40 points stands first and the player, with
// no PvP points yet, not at all. Then, the first tier's trials hidden at the level 3 it ends on, the boss's
// win opens the second tier, whose trial lends the heavy gunship: the road wins it and buys the gunship in
// the store for the catalogue's 400 grind, and the saved game owns it and keeps the charged wallet.
TEST_F(ServicesRoad, TheMenuRoadPlaysFromAFreshFolderAndAfterACampaignRoad) {
    const fs::path assets = MovedAssets(dir.path(), FreePort(), FreePort());
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    env.push_back("XDG_DATA_HOME=" + dir.path().string());
    services = (dir.path() / "hovren-services").string();
    {
        FakeBackend::Options o;
        o.dataDir = services;
        FakeBackend backend(o);
        backend.AddUser("username", "rival", {{"name", "Rival"}}, {{"rp", 40}});
    }
    auto command = [&](const std::string& road, const std::string& player, const std::string& label) {
        return apptest::RunGame({"--services", "--autopilot", "--road", road, "--data-dir", Folder(player)},
                                env, (dir.path() / (label + ".txt")).string());
    };
    auto expectMenus = [&](const apptest::GameRun& run, const std::string& player, int from) {
        ExpectInOrder(
            run,
            {"'menu: home screen' reached", "'menu: NewsFeedPopup closed' reached",
             "autopilot: free video 1: premium rose by 5", "autopilot: free video 2: premium rose by 5",
             "autopilot: free video 3: premium rose by 5",
             "autopilot: free video 4 refused: the shop offers none, premium stays ",
             "autopilot: free video 4 still refused in the shop opened again, premium stays ",
             "autopilot: the briefing shows Gunship_", "autopilot: leaderboard row: 1, rival, 40",
             "autopilot: leaderboard: " + player + " is not on the board yet",
             "mission end: T1_BOSS, Completed", "autopilot: trial to fly: T2_C1_TBB_HA",
             "mission end: T2_C1_TBB_HA, Completed",
             "autopilot: T2_C1_TBB_HA was won: the lent veh_high2 is sold in the store",
             "store: bought veh_high2 for 400",
             "autopilot: bought veh_high2 in the store for 400 GRIND: ", "autopilot: the road is done"},
            from);
        EXPECT_EQ(Find(run.Lines(), "autopilot: free video 4: premium rose"), -1) << "no fourth video pays";
        // The wallet's two sides of the purchase, as the road read them: 400 apart, the second one saved.
        const auto lines = run.Lines();
        const int bought = Find(lines, "autopilot: bought veh_high2 in the store for 400 GRIND: ");
        ASSERT_GE(bought, 0);
        int before = -1, after = -1;
        ASSERT_EQ(
            std::sscanf(lines[static_cast<std::size_t>(bought)].c_str(),
                        "autopilot: bought veh_high2 in the store for 400 GRIND: %d -> %d", &before, &after),
            2);
        EXPECT_EQ(before - after, 400);
        engine::PlayerPrefs::Open(Folder(player));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1Grind", -1), after);
        bool owned = false;
        for (int i = 0; i < engine::PlayerPrefs::GetInt("Player1VehicleCount", 0); ++i)
            owned = owned || engine::PlayerPrefs::HasKey("Player1_Vehicle_" + std::to_string(i) +
                                                         "veh_high2VehicleLevel");
        engine::PlayerPrefs::Close();
        EXPECT_TRUE(owned) << "the saved game owns the heavy gunship";
    };

    const auto fresh = command("menu", "fresh", "fresh");
    ASSERT_TRUE(fresh.Succeeded()) << fresh.output;
    expectMenus(fresh, "fresh", ExpectInOrder(fresh, {"scene 'TutorialScene1_NEW' loaded"}));

    const auto campaign = command("campaign", "veteran", "campaign");
    ASSERT_TRUE(campaign.Succeeded()) << campaign.output;
    const auto veteran = command("menu", "veteran", "veteran");
    ASSERT_TRUE(veteran.Succeeded()) << veteran.output;
    EXPECT_EQ(Find(veteran.Lines(), "scene 'TutorialScene"), -1) << "the tutorial is past";
    EXPECT_GE(Find(veteran.Lines(), "autopilot: no level-up owed"), 0) << veteran.output;
    expectMenus(veteran, "veteran", 0);
}

// A player signed in by name with PvP open finds, on the menu road, the news feed's five cards (the
// stand-in's feed, which every game-variables reply carries): the first, a closing card, turns over to its
// text and "Done" button, which turns it back. On the PvP menu the league panel shows the sample league: its
// kind and time left in the banner, its name and tier on the leaderboard tab, and on the milestone tab the
// player's 0 of the highest milestone's 100 points. The run is cut after the panel: the trials flown after it
// are the menu road's other test.
TEST_F(ServicesRoad, TheMenuRoadShowsTheNewsCardsAndTheLeagueItsPlayerIsIn) {
    Fixture({"pilot"});
    if (HasFatalFailure()) return;
    ServicesProcess standIn(services, dir.path() / "services-1.txt");
    ASSERT_TRUE(standIn.running()) << standIn.output();
    auto port = [](const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); };
    const fs::path assets = MovedAssets(dir.path(), port(standIn.backend()), port(standIn.web()));
    const auto [appId, secret] = ServicesStandIn::Credentials(services, false);
    std::vector<std::string> env = kQuiet;
    env.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + appId);
    env.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + secret);
    env.push_back("HOVREN_ASSETS=" + assets.string());
    const auto run = apptest::RunGame(
        {"--autopilot", "--road", "menu", "--data-dir", Folder("pilot"), "--seed", "5", "--start-time",
         std::to_string(kStart + 3600), "--backend", standIn.backend(), "--seconds", "150"},
        env, (dir.path() / "menu.txt").string());
    ExpectInOrder(
        run, {"'menu: NewsFeedPopup' reached",
              "autopilot: news card 1: \"Welcome, pilot: the news of the front shows here\", its "
              "button reads Done",
              "autopilot: news card 2: \"New weapons wait in the store\", its button reads GO",
              "autopilot: news card 5: \"Read the terms of service\", its button reads GO",
              "autopilot: news card turned over: \"Welcome, pilot: the news of the front shows "
              "here\" and Done",
              "autopilot: news card turned back by its Done button", "'menu: NewsFeedPopup closed' reached",
              "'menu: leaderboard closed' reached", "autopilot: league: LEAGUE EVENT, ",
              "autopilot: league leaderboard: Spring, COMMANDER, ", "autopilot: league milestones: VP 0/100",
              "'menu: league panel closed' reached"});
    EXPECT_EQ(Find(run.Lines(), "autopilot: news card 6"), -1) << "five entries, five cards";
    // Both countdowns show the league's time left as clock text, the same at both.
    const auto lines = run.Lines();
    const int banner = Find(lines, "autopilot: league: LEAGUE EVENT, ");
    ASSERT_GE(banner, 0);
    EXPECT_TRUE(std::regex_search(lines[static_cast<std::size_t>(banner)],
                                  std::regex(R"(, (\d\d:)?\d\d:\d\d:\d\d left$)")))
        << lines[static_cast<std::size_t>(banner)];
}

/// A server on 127.0.0.1 that takes every connection and never answers; stopped when destroyed.
class SilentServer {
public:
    SilentServer() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&addr), size) != 0 || listen(m_socket, 64) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd wait{m_socket, POLLIN, 0};
                if (poll(&wait, 1, 50) <= 0) continue;
                const int held = accept(m_socket, nullptr, nullptr);
                if (held >= 0) m_held.push_back(held);
            }
        });
    }
    ~SilentServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        for (int held : m_held) close(held);
        close(m_socket);
    }
    int port() const { return m_port; }

private:
    int m_socket = -1, m_port = 0;
    std::atomic<bool> m_stop{false};
    std::vector<int> m_held;
    std::thread m_thread;
};

// The plug-ins' server takes the requests and never answers. A run as fast as it can goes on past the
// variables request's 10 s time-out and the content wait after it, in game time as a paced run would, and
// reaches the tutorial within its seconds; two such runs print the same lines.
TEST_F(ServicesRoad, AnUnpacedRunAgainstASilentServerLeavesTheFirstScene) {
    SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    const fs::path assets = MovedAssets(dir.path(), FreePort(), silent.port());
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    auto run = [&](const std::string& player) {
        // The grace each unanswered request holds the frames for is shortened: it passes in full either way.
        return apptest::RunGame({"--data-dir", Folder(player), "--seconds", "40", "--seed", "5",
                                 "--start-time", std::to_string(kStart), "--reply-grace", "1"},
                                env, (dir.path() / (player + ".txt")).string());
    };
    auto twin = std::async(std::launch::async, [&] { return run("twin"); });
    const auto first = run("player");
    ASSERT_TRUE(first.Succeeded()) << first.output;
    ExpectInOrder(first, {"scene 'AndroidPermission' loaded", "scene 'bootstrap' loaded",
                          "scene 'TutorialScene1_NEW' loaded"});
    const auto second = twin.get();
    ASSERT_TRUE(second.Succeeded()) << second.output;
    auto withoutFolder = [](const apptest::GameRun& r, const std::string& folder) {
        Lines out;
        for (const auto& line : r.Lines())
            if (line.find(folder) == std::string::npos) out.push_back(line);
        return out;
    };
    EXPECT_EQ(withoutFolder(first, Folder("player")), withoutFolder(second, Folder("twin")));
}

/// Runs `road` for every player at once; the runs in the players' order.
std::vector<apptest::GameRun> AtOnce(ServicesRoad& t, const std::string& backend,
                                     const std::vector<std::string>& players, const std::string& road,
                                     long long startTime, const std::string& phase) {
    std::vector<std::future<apptest::GameRun>> runs;
    for (const auto& p : players)
        runs.push_back(std::async(std::launch::async, [&t, &backend, p, road, startTime, phase] {
            return t.Road(backend, p, road, startTime, phase + "-" + p);
        }));
    std::vector<apptest::GameRun> done;
    for (auto& r : runs) done.push_back(r.get());
    return done;
}

class ServicesLoad : public ServicesRoad {};

// Many game processes at once against one stand-in: every player stores its base, the attackers attack at
// once, and after a restart every player collects. Every attack is recorded once, every attacked player pays
// what the attacks on it took once, and the database holds together. Heavy (twenty game processes at once):
// run by scripts/services-load-test on the release build, with HOVREN_LOAD_PLAYERS players (default 20).
TEST_F(ServicesLoad, DISABLED_ManyGamesAtOnceRecordEveryAttackOnceAndEveryDefenderPaysOnce) {
    const char* wanted = std::getenv("HOVREN_LOAD_PLAYERS");
    const int n = std::max(2, wanted ? std::atoi(wanted) : 20);
    std::vector<std::string> players, attackers;
    for (int i = 0; i < n; ++i) {
        players.push_back((i % 2 ? "attacker" : "defender") + std::to_string(i / 2 + 1));
        if (i % 2) attackers.push_back(players.back());
    }
    const auto clock = [] { return std::chrono::steady_clock::now(); };
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    Fixture(players);
    if (HasFatalFailure()) return;
    std::map<std::string, int> walletBefore, lossOf, attacksOn;
    double storeTime = 0, attackTime = 0, collectTime = 0;
    {
        ServicesProcess standIn(services, dir.path() / "services-1.txt");
        ASSERT_TRUE(standIn.running()) << standIn.output();
        auto start = clock();
        const auto stored = AtOnce(*this, standIn.backend(), players, "pvp-defend", kStart + 3600, "store");
        storeTime = seconds(start, clock());
        for (std::size_t i = 0; i < players.size(); ++i) {
            ASSERT_TRUE(stored[i].Succeeded()) << players[i] << "\n" << stored[i].output;
            walletBefore[players[i]] = LastIntel(stored[i].Lines());
        }
        start = clock();
        const auto attacks =
            AtOnce(*this, standIn.backend(), attackers, "pvp-attack", kStart + 3700, "attack");
        attackTime = seconds(start, clock());
        for (std::size_t i = 0; i < attackers.size(); ++i) {
            EXPECT_TRUE(attacks[i].Succeeded()) << attackers[i] << "\n" << attacks[i].output;
            EXPECT_EQ(Count(attacks[i].Lines(), "online: match reported: " + attackers[i] + " attacked "), 1)
                << attacks[i].output;
            // What an attacker won is in its wallet before it collects.
            walletBefore[attackers[i]] = LastIntel(attacks[i].Lines());
        }
        EXPECT_EQ(standIn.Stop(), 0);
    }
    Inspect([&](FakeBackend& backend) {
        const auto matches = backend.CompletedSessions();
        std::map<std::string, int> sent;
        for (const auto& m : matches) ++sent[m.senderId], ++attacksOn[m.oppnId];
        EXPECT_EQ(matches.size(), attackers.size()) << "one record an attack";
        for (const auto& a : attackers) EXPECT_EQ(sent[a], 1) << a;
        for (const auto& p : players)
            lossOf[p] = static_cast<int>(StoredScore(*backend.FindUser("username", p), "x3"));
    });
    {
        ServicesProcess standIn(services, dir.path() / "services-2.txt");
        ASSERT_TRUE(standIn.running()) << standIn.output();
        const auto start = clock();
        const auto collected =
            AtOnce(*this, standIn.backend(), players, "pvp-defend", kStart + 3800, "collect");
        collectTime = seconds(start, clock());
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto& p = players[i];
            ASSERT_TRUE(collected[i].Succeeded()) << p << "\n" << collected[i].output;
            const auto lines = collected[i].Lines();
            // The battle log shows the page of the last 20 matches the sign-in asks for; a player attacked
            // more often than that still pays for every attack.
            constexpr int kBattleLogPage = 20;
            EXPECT_EQ(Count(lines, "autopilot: battle log row: "), std::min(attacksOn[p], kBattleLogPage))
                << collected[i].output;
            // The charge has no floor: a loss beyond the wallet leaves it owing.
            EXPECT_EQ(LastIntel(lines), walletBefore[p] - lossOf[p]) << p << " pays once";
        }
        EXPECT_EQ(standIn.Stop(), 0);
    }
    Inspect([&](FakeBackend& backend) {
        for (const auto& p : players) EXPECT_EQ(StoredScore(*backend.FindUser("username", p), "x3"), 0) << p;
        EXPECT_EQ(backend.CompletedSessions().size(), attackers.size());
    });
    // The figures: requests the stand-in answered, how many were refused, and the phases' times.
    std::istringstream log(roadtest::FileText(fs::path(services) / ServicesStandIn::kLogFile));
    int requests = 0, errors = 0;
    for (std::string line; std::getline(log, line);) {
        if (line.find(" backend: ") == std::string::npos && line.find(" web: ") == std::string::npos)
            continue;
        ++requests;
        if (line.find(" 200 ") == std::string::npos || line.find(" bytes error") != std::string::npos)
            ++errors;
    }
    std::printf(
        "load: %d players (%zu attacks), %d requests, %d error replies; store %.1f s, attack %.1f s, "
        "collect %.1f s\n",
        n, attackers.size(), requests, errors, storeTime, attackTime, collectTime);
}

}  // namespace
