// Games against a services stand-in they did not start: one that must first prove it holds the folder's key,
// and one killed at each request of the PvP roads in turn (the attack, then the defender's collection),
// restarted, with the roads run on: whatever the request, every attack the store records has its loss, and
// the defender pays every loss once.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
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
#include "services/standin/LoopbackServer.h"
#include "services/standin/ServicesStandIn.h"
#include "services/standin/WebServices.h"
#include "support/TempDir.h"

namespace killsweep {

namespace fs = std::filesystem;
using roadtest::kQuiet;
using services::standin::FakeBackend;
using services::standin::ServicesStandIn;

constexpr long long kStart = 1767225600;  // 2026-01-01 00:00 UTC

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The intel of the last wallet line a run printed; -1 when none.
int LastIntel(const std::string& output) {
    int intel = -1;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        int grind = 0, premium = 0, value = 0;
        const auto at = line.find("wallet: ");
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at, "wallet: %d grind, %d premium, %d intel", &grind, &premium,
                        &value) == 3)
            intel = value;
    }
    return intel;
}

/// hovren-services on free ports, killed at its `killAt`-th backend request when that is above 0.
class StandIn {
public:
    StandIn(const std::string& dataDir, const fs::path& output, long killAt) : m_output(output) {
        m_pid = fork();
        if (m_pid == 0) {
            if (killAt > 0) setenv("HOVREN_SERVICES_KILL_AT_REQUEST", std::to_string(killAt).c_str(), 1);
            FILE* out = std::fopen(output.c_str(), "w");
            if (!out) _exit(126);
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
            execl(HOVREN_SERVICES_EXE, HOVREN_SERVICES_EXE, "--data-dir", dataDir.c_str(), "--backend-port",
                  "0", "--web-port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::regex started(R"(services: backend on (http://127\.0\.0\.1:\d+))");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline && Alive()) {
            std::smatch m;
            const std::string text = Slurp(output);
            if (std::regex_search(text, m, started)) {
                m_backend = m[1];
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~StandIn() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    bool Alive() {
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) m_pid = -1;
        return m_pid > 0;
    }
    const std::string& backend() const { return m_backend; }
    std::string output() const { return Slurp(m_output); }

private:
    fs::path m_output;
    pid_t m_pid = -1;
    std::string m_backend;
};

// The game with --services finds the backend's port taken. What listens there gets the folder's secret key
// only once it proved it holds it: an impostor gets a challenge and no key, and the game plays offline; the
// folder's own stand-in proves it, and the game signs in with it.
TEST(ServicesStandInRun, AStandInNotStartedByTheGameIsUsedOnlyOnceItProvesItHoldsTheKey) {
    testsupport::TempDir dir("standinrun");
    const int backendPort = roadtest::FreePort(), webPort = roadtest::FreePort();
    const fs::path assets = roadtest::MovedAssets(dir.path(), backendPort, webPort);
    const std::string services = (dir.path() / "services").string();
    const std::string key = ServicesStandIn::Credentials(services, true).second;
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    auto run = [&](const std::string& label) {
        return apptest::RunGame({"--services", "--services-dir", services, "--data-dir",
                                 (dir.path() / label).string(), "--seconds", "20", "--tutorial-played"},
                                env, (dir.path() / (label + ".txt")).string());
    };
    {
        std::mutex lock;
        std::string heard;
        services::standin::LoopbackServer impostor;
        auto record = [&](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard guard(lock);
                heard += req.target + "\n" + req.body + "\n";
            }
            res.set_content(R"({"status":"ok","proof":")" + std::string(64, 'a') + "\"}", "application/json");
        };
        impostor.Get(".*", record);
        impostor.Post(".*", record);
        ASSERT_TRUE(impostor.Start(backendPort));
        const auto offline = run("offline");
        ASSERT_TRUE(offline.Succeeded()) << offline.output;
        EXPECT_NE(offline.output.find("playing offline"), std::string::npos) << offline.output;
        EXPECT_EQ(offline.output.find("online: signed in"), std::string::npos) << offline.output;
        impostor.Stop();
        std::lock_guard guard(lock);
        EXPECT_NE(heard.find(FakeBackend::kProofPath), std::string::npos) << heard;
        EXPECT_EQ(heard.find(key), std::string::npos) << "the key went to the impostor:\n" << heard;
    }
    ServicesStandIn::Options own;
    own.dataDir = services;
    own.backendPort = backendPort;
    own.webPort = webPort;
    own.assetsDir = assets.string();
    ServicesStandIn standIn(own);
    const auto online = run("online");
    ASSERT_TRUE(online.Succeeded()) << online.output;
    EXPECT_NE(online.output.find("services: playing against the stand-in already running"), std::string::npos)
        << online.output;
    EXPECT_NE(online.output.find("online: signed in"), std::string::npos) << online.output;
}

// Two games with --services started at once: the second finds the folder taken by the first's stand-in,
// which is still starting (here: it holds the folder and starts listening 1.5 s later). The second waits for
// the holder's answer and plays online against it.
TEST(ServicesStandInRun, AGameWaitsForTheStandInThatHoldsTheFolderToStart) {
    testsupport::TempDir dir("standinrun");
    const int backendPort = roadtest::FreePort(), webPort = roadtest::FreePort();
    const fs::path assets = roadtest::MovedAssets(dir.path(), backendPort, webPort);
    const std::string services = (dir.path() / "services").string();
    services::standin::OwnerOnlyFolder(services);
    const int lock = services::standin::LockFolder(services);
    // Named references, not a structured binding: clang 14 cannot capture a binding in a lambda.
    const auto credentials = ServicesStandIn::Credentials(services, true);
    const std::string &appId = credentials.first, &secret = credentials.second;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<services::standin::WebServices> web;
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        FakeBackend::Options o;
        o.appId = appId;
        o.secretKey = secret;
        o.dataDir = services;
        o.folderLock = lock;
        o.port = backendPort;
        o.liveClock = true;
        backend = std::make_unique<FakeBackend>(o);
        services::standin::WebServices::Options w;
        w.assetsDir = assets.string();
        w.port = webPort;
        web = std::make_unique<services::standin::WebServices>(w);
    });
    std::vector<std::string> env = kQuiet;
    env.push_back("HOVREN_ASSETS=" + assets.string());
    const auto run =
        apptest::RunGame({"--services", "--services-dir", services, "--data-dir",
                          (dir.path() / "player").string(), "--seconds", "20", "--tutorial-played"},
                         env, (dir.path() / "player.txt").string());
    holder.join();
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_NE(run.output.find("in use by another stand-in"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("playing offline"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("services: playing against the stand-in already running"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("online: signed in"), std::string::npos) << run.output;
}

class ServicesKillSweep : public ::testing::Test {
protected:
    testsupport::TempDir dir{"killsweep"};
    fs::path pristine = dir.path() / "pristine", work = dir.path() / "work";

    std::string Folder(const fs::path& root, const std::string& player) const {
        return (root / player).string();
    }

    apptest::GameRun Road(const std::string& backend, const std::string& player, const std::string& road,
                          long long startTime, const std::string& label) {
        const auto [appId, secret] = ServicesStandIn::Credentials((work / "services").string(), false);
        std::vector<std::string> env = kQuiet;
        env.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + appId);
        env.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + secret);
        return apptest::RunGame({"--autopilot", "--road", road, "--data-dir", Folder(work, player), "--seed",
                                 "5", "--start-time", std::to_string(startTime), "--backend", backend},
                                env, (dir.path() / (label + ".txt")).string());
    }

    /// Two players past the tutorial with PvP open, their accounts in the stand-in's folder, and the
    /// defender's base stored by a first defence run: what every pass of the sweep starts from.
    void Prepare(int& walletBefore, int& loss) {
        fs::create_directories(work);
        const std::string services = (work / "services").string();
        for (const std::string player : {"defender", "attacker"}) {
            const auto run = apptest::RunGame({"--data-dir", Folder(work, player), "--seconds", "6",
                                               "--tutorial-played", "--start-time", std::to_string(kStart)},
                                              kQuiet, (dir.path() / (player + "-fixture.txt")).string());
            ASSERT_TRUE(run.Succeeded()) << run.output;
        }
        ServicesStandIn::Credentials(services, true);
        {
            FakeBackend::Options seeding;
            seeding.dataDir = services;
            FakeBackend backend(seeding);
            int n = 0;
            for (const std::string player : {"defender", "attacker"}) {
                engine::PlayerPrefs::Open(Folder(work, player));
                engine::PlayerPrefs::SetInt("Player1XP", 2000);
                engine::PlayerPrefs::SetInt("Player1Level", 3);
                engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
                if (player == "defender") engine::PlayerPrefs::SetInt("Player1Intel", 100);
                engine::PlayerPrefs::Close();
                char device[32];
                std::snprintf(device, sizeof device, "desktop-%016x", 0x5f0000 + n++);
                std::ofstream(fs::path(Folder(work, player)) / services::AndroidDevice::kDeviceIdFile)
                    << device << "\n";
                backend.AddUser("username", player,
                                {{"device_id", device}, {"roles", "Normal"}, {"name", player}});
            }
        }
        {
            StandIn standIn(services, dir.path() / "services-store.txt", 0);
            ASSERT_FALSE(standIn.backend().empty()) << standIn.output();
            const auto store = Road(standIn.backend(), "defender", "pvp-defend", kStart + 3600, "store");
            ASSERT_TRUE(store.Succeeded()) << store.output;
            walletBefore = LastIntel(store.output);
            ASSERT_GE(walletBefore, 0);
        }
        fs::copy(work, pristine, fs::copy_options::recursive);
        // One attack with no kill: what an attack takes from the defender (the runs are seeded).
        {
            StandIn plain(services, dir.path() / "services-measure.txt", 0);
            ASSERT_FALSE(plain.backend().empty()) << plain.output();
            const auto attack = Road(plain.backend(), "attacker", "pvp-attack", kStart + 3700, "measure");
            ASSERT_TRUE(attack.Succeeded()) << attack.output;
        }
        FakeBackend::Options o;
        o.dataDir = services;
        FakeBackend measured(o);
        const auto defender = measured.FindUser("username", "defender");
        ASSERT_TRUE(defender);
        for (const auto& [k, v] : defender->scores)
            if (k == "x3") loss = static_cast<int>(v);
        ASSERT_GT(loss, 0);
    }

    struct Pass {
        bool killed = false;
        int attacks = 0;
    };
    /// From the prepared folders: the attack, then the defender's collection, with the stand-in killed at
    /// its `n`-th backend request; restarted, each road runs on from where its game stands. Checks the
    /// store: every recorded attack's loss paid once.
    Pass KillAt(long n, int walletBefore, int loss) {
        Pass pass;
        fs::remove_all(work);
        fs::copy(pristine, work, fs::copy_options::recursive);
        const std::string services = (work / "services").string();
        const std::string label = "k" + std::to_string(n);
        std::string defence;
        {
            StandIn doomed(services, dir.path() / (label + "-services-1.txt"), n);
            EXPECT_FALSE(doomed.backend().empty()) << doomed.output();
            if (doomed.backend().empty()) return pass;
            Road(doomed.backend(), "attacker", "pvp-attack", kStart + 3700, label + "-attack-1");
            pass.killed = !doomed.Alive();
            if (!pass.killed) {
                defence =
                    Road(doomed.backend(), "defender", "pvp-defend", kStart + 3800, label + "-collect-1")
                        .output;
                pass.killed = !doomed.Alive();
            }
        }
        if (!pass.killed) return pass;
        {
            StandIn again(services, dir.path() / (label + "-services-2.txt"), 0);
            EXPECT_FALSE(again.backend().empty()) << again.output();
            if (again.backend().empty()) return pass;
            if (defence.empty()) {
                const auto attack =
                    Road(again.backend(), "attacker", "pvp-attack", kStart + 3750, label + "-attack-2");
                EXPECT_TRUE(attack.Succeeded()) << attack.output;
            }
            // The collection comes last.
            const auto collect =
                Road(again.backend(), "defender", "pvp-defend", kStart + 3850, label + "-collect-2");
            EXPECT_TRUE(collect.Succeeded()) << collect.output;
            defence = collect.output;
        }
        FakeBackend::Options o;
        o.dataDir = services;
        FakeBackend store(o);
        EXPECT_TRUE(store.IntegrityCheck());
        for (const auto& m : store.CompletedSessions()) pass.attacks += m.oppnId == "defender";
        const auto defender = store.FindUser("username", "defender");
        EXPECT_TRUE(defender);
        if (!defender) return pass;
        double owed = 0;
        for (const auto& [k, v] : defender->scores)
            if (k == "x3") owed = v;
        const int paid = walletBefore - LastIntel(defence);
        EXPECT_LE(pass.attacks, 2) << "at most the attack and one played after the restart";
        EXPECT_EQ(owed, 0) << "every loss recorded was charged and cleared";
        EXPECT_EQ(paid, std::min(walletBefore, pass.attacks * loss))
            << "each recorded attack's loss, paid once (" << pass.attacks << " attacks of " << loss << ")";
        std::printf("sweep: killed at %ld: %d attacks recorded, %d intel paid, %g owed\n", n, pass.attacks,
                    paid, owed);
        return pass;
    }
};

// Heavy (three to five game runs for each request of the two roads): run with
// --gtest_also_run_disabled_tests, on the release build for a whole sweep; HOVREN_SWEEP_FROM and
// HOVREN_SWEEP_TO bound the requests killed at.
TEST_F(ServicesKillSweep, DISABLED_AKillAtAnyRequestLosesNoLossAndChargesNoneTwice) {
    int walletBefore = -1, loss = 0;
    Prepare(walletBefore, loss);
    if (HasFatalFailure()) return;
    const char* from = std::getenv("HOVREN_SWEEP_FROM");
    const char* to = std::getenv("HOVREN_SWEEP_TO");
    const long first = from ? std::max(1L, std::atol(from)) : 1, last = to ? std::atol(to) : 1000;
    for (long n = first; n <= last; ++n) {
        SCOPED_TRACE("killed at backend request " + std::to_string(n));
        const auto pass = KillAt(n, walletBefore, loss);
        if (HasFatalFailure()) return;
        if (!pass.killed) {
            std::printf("sweep: the roads made fewer than %ld backend requests; the sweep is whole\n", n);
            break;
        }
    }
}

// The kills around the match report: at the report itself (recorded, its answer lost: the next sign-in
// sends it again, and the attack stands once with its loss beside the one the restarted road plays) and at
// the request before it (the report meets no backend).
TEST_F(ServicesKillSweep, AKillAtTheMatchReportKeepsTheAttackOnceWithItsLoss) {
    int walletBefore = -1, loss = 0;
    Prepare(walletBefore, loss);
    if (HasFatalFailure()) return;
    // The report's place among the requests of an attack that met no kill.
    long report = 0, n = 0;
    std::istringstream log(Slurp(dir.path() / "services-measure.txt"));
    for (std::string line; report == 0 && std::getline(log, line);) {
        if (line.rfind("backend: ", 0) != 0 || line.find(" /") != std::string::npos) continue;
        ++n;
        if (line.find("/new_completed ") != std::string::npos) report = n;
    }
    ASSERT_GT(report, 1) << "the attack made no match report";
    for (const long at : {report, report - 1}) {
        SCOPED_TRACE("killed at backend request " + std::to_string(at));
        const auto pass = KillAt(at, walletBefore, loss);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(pass.killed);
        if (at == report) {
            EXPECT_EQ(pass.attacks, 2) << "the reported attack and the one played after";
        }
    }
}

}  // namespace killsweep
