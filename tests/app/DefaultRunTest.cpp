/*
 * Plays the game through RunGame and checks what each run leaves behind. One test preloads a guard
 * library and sorts the addresses in its log into loopback and outside. The other runs without and
 * then with --verbose, comparing the tagged lines of device.log with those in the run's output.
 * Each run has its own temporary directory, and logs are read only once the run has succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

using apptest::RunGame;
using RunResult = apptest::GameRun;

bool IsLoopback(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0 ||
           address == "localhost";
}

TEST(DefaultRunTest, ADefaultRunReachesNoAddressOutsideLoopback) {
    testsupport::TempDir dir("netguard");
    const std::string log = (dir.path() / "net.log").string();
    std::vector<std::string> env{
        "HOVREN_NETGUARD_LOG=" + log, std::string("LD_PRELOAD=") + HOVREN_NETGUARD,
        // The guard is preloaded ahead of the sanitizer runtime of a sanitized build.
        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
    const RunResult run =
        RunGame({"--data-dir", (dir.path() / "data").string()}, env, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;

    std::ifstream in(log);
    std::string kind, what;
    int loopbackConnects = 0;
    std::vector<std::string> outside;
    // Reads whitespace-separated pairs, so a last word without a partner is dropped. A missing log
    // gives no pairs, and the loopback count then stays 0 and fails the test.
    while (in >> kind >> what) {
        if (!IsLoopback(what)) outside.push_back(kind + " " + what);
        if (kind == "connect" && IsLoopback(what)) ++loopbackConnects;
    }
    // The message is built only on failure, when the vector has an element for front() to return.
    EXPECT_TRUE(outside.empty()) << "first: " << outside.front();
    // The run does talk to its loopback services, so the guard saw the traffic it is meant to see.
    EXPECT_GT(loopbackConnects, 0);
}

// With the default empty text, find returns 0 on every line, so blank lines count too.
int CountLines(const std::string& text, const std::string& containing = {}) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(containing) != std::string::npos) ++n;
    return n;
}

// A file that cannot be opened reads as an empty string, so a missing device log counts 0 lines
// and fails the test.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DefaultRunTest, TheDeviceLogGoesToItsFileAndToTheTerminalOnlyWhenVerbose) {
    const std::vector<std::string> env{"ASAN_OPTIONS=detect_leaks=0"};
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "default");
        testsupport::TempDir dir("devicelog");
        std::vector<std::string> args{"--data-dir", (dir.path() / "data").string()};
        if (verbose) args.push_back("--verbose");
        const RunResult run = RunGame(args, env, (dir.path() / "out.txt").string());
        ASSERT_TRUE(run.Succeeded()) << run.output;
        const std::string deviceLog = ReadFile(dir.path() / "data" / "device.log");
        const int deviceLines = CountLines(deviceLog, "KVLogs->");
        EXPECT_GT(deviceLines, 20);
        if (verbose) {
            EXPECT_GE(CountLines(run.output, "KVLogs->"), deviceLines);
        } else {
            EXPECT_EQ(CountLines(run.output, "KVLogs->"), 0);
            EXPECT_LT(CountLines(run.output), 60) << run.output;
            EXPECT_GT(CountLines(run.output, "scene 'bootstrap' loaded"), 0) << run.output;
            // The device's class, detail limit, preset and resolution, as the start-up found them.
            for (const char* line : {"Current Quality Settings: ", "Shader LOD: ", ", resolution "})
                EXPECT_GT(CountLines(run.output, line), 0) << line << run.output;
        }
    }
}

}  // namespace
