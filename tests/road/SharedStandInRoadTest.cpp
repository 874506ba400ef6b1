// Two `hovren --services` games at once on one stand-in folder: the second plays against the stand-in the
// first started, and the first keeps it at its end until the second is done.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "road/MovedPorts.h"
#include "road/RoadChecks.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using SharedStandInClock = std::chrono::steady_clock;

/// A game process started with `args` and extra `env` entries, its output in a file; killed if the test
/// leaves it running.
class SharedStandInGame {
public:
    SharedStandInGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                      fs::path output)
        : m_output(std::move(output)) {
        m_pid = apptest::StartGame(args, env, m_output.string());
    }
    ~SharedStandInGame() {
        if (m_pid > 0 && !Ended()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
        }
    }
    /// Whether it has ended; reaps it the first time, noting when.
    bool Ended() {
        if (m_ended) return true;
        if (waitpid(m_pid, &m_status, WNOHANG) != m_pid) return false;
        m_ended = true;
        m_endedAt = SharedStandInClock::now();
        return true;
    }
    /// Waits until it ends, at most `bound`.
    bool AwaitEnd(std::chrono::seconds bound) {
        const auto until = SharedStandInClock::now() + bound;
        while (!Ended() && SharedStandInClock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return m_ended;
    }
    /// Waits until its output holds `part` or it ends, at most `bound`.
    bool AwaitOutput(const std::string& part, std::chrono::seconds bound) {
        const auto until = SharedStandInClock::now() + bound;
        for (;;) {
            if (output().find(part) != std::string::npos) return true;
            if (Ended() || SharedStandInClock::now() >= until)
                return output().find(part) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::string output() const { return roadtest::FileText(m_output); }
    bool Succeeded() const { return m_ended && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }
    SharedStandInClock::time_point endedAt() const { return m_endedAt; }

private:
    fs::path m_output;
    pid_t m_pid = -1;
    int m_status = -1;
    bool m_ended = false;
    SharedStandInClock::time_point m_endedAt{};
};

// The first game starts the stand-in on the folder (the shipped ports moved to free ones) and ends while the
// second, which found it there, still plays: the stand-in keeps answering until the second game has ended,
// and only then does the first game's process end.
TEST(SharedStandIn, TheGameThatStartedTheStandInKeepsItUntilTheOtherGameEnds) {
    testsupport::TempDir dir("shared-standin");
    const int backendPort = roadtest::FreePort(), webPort = roadtest::FreePort();
    const fs::path assets = roadtest::MovedAssets(dir.path(), backendPort, webPort);
    const std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0", "HOVREN_ASSETS=" + assets.string()};
    const std::string services = (dir.path() / "services").string();
    auto game = [&](const std::string& player, const char* seconds) {
        return std::vector<std::string>{
            "--services", "--services-dir", services, "--data-dir", (dir.path() / player).string(),
            "--realtime", "--seconds",      seconds};
    };
    SharedStandInGame first(game("first", "10"), env, dir.path() / "first.txt");
    ASSERT_TRUE(first.AwaitOutput("services: started", std::chrono::seconds(60))) << first.output();
    SharedStandInGame second(game("second", "24"), env, dir.path() / "second.txt");
    ASSERT_TRUE(second.AwaitOutput("services: playing against the stand-in already running",
                                   std::chrono::seconds(60)))
        << second.output();
    ASSERT_FALSE(first.Ended()) << "the second game found the first one's stand-in while it played";

    // The first game's own run ends (or, without a stand-in kept for others, its process); its stand-in
    // stays for the second game.
    const std::string keeping = "services: other games still play against this stand-in";
    first.AwaitOutput(keeping, std::chrono::seconds(120));
    EXPECT_NE(first.output().find(keeping), std::string::npos) << first.output();
    ASSERT_FALSE(second.Ended()) << second.output();
    httplib::Client web("127.0.0.1", webPort);
    web.set_connection_timeout(5);
    web.set_read_timeout(10);
    const auto answer = web.Get("/generate_204");
    EXPECT_TRUE(answer && answer->status == 204) << "the stand-in stopped while the second game played";
    EXPECT_FALSE(first.Ended()) << "the first game ended while the second played";

    ASSERT_TRUE(second.AwaitEnd(std::chrono::seconds(300))) << second.output();
    EXPECT_TRUE(second.Succeeded()) << second.output();
    EXPECT_EQ(second.output().find("Couldn't connect"), std::string::npos) << second.output();
    ASSERT_TRUE(first.AwaitEnd(std::chrono::seconds(60))) << first.output();
    EXPECT_TRUE(first.Succeeded()) << first.output();
    EXPECT_GE(first.endedAt(), second.endedAt());
    EXPECT_EQ(first.output().find("stopping the stand-in while other games"), std::string::npos);
    // Both games are gone: the ports are free again.
    EXPECT_FALSE(web.Get("/generate_204"));
}

}  // namespace
