/*
 * Checks the game process against its surroundings: a backend that never answers, and a permissive
 * umask. SilentPort plays the stalled service for the first test, while the second uses a working
 * FakeBackend so that the device really registers. Both run the executable in a temporary folder,
 * then look at the time taken, the file modes or the logs.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "services/AndroidDevice.h"
#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

using Kestrune::KSConfiguration;

/// A loopback port whose connections the kernel completes and nobody ever answers: a stalled service.
class SilentPort {
public:
    SilentPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the zeroed structure, so the kernel picks a free one at bind.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 64);
        // The chosen port is known only after bind, so it is read back here, in network byte
        // order.
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n);
        m_port = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

TEST(OutsideWaitRun, ASilentBackendHoldsNeitherTheFramesNorTheEndOfAnUnpacedRun) {
    testsupport::TempDir dir("silentrun");
    SilentPort silent;
    // The backend's requests run on their 30 s time-out; the run's 5 s of game time must not wait for it.
    const auto start = std::chrono::steady_clock::now();
    // The last variable turns off leak detection in builds with AddressSanitizer, where a reported
    // leak would change the exit status.
    const apptest::GameRun run = apptest::RunGame(
        {"--data-dir", (dir.path() / "data").string(), "--seconds", "5", "--backend", silent.url()},
        {std::string(KSConfiguration::APP_ID_SETTING) + "=app",
         std::string(KSConfiguration::SECRET_KEY_SETTING) + "=key", "ASAN_OPTIONS=detect_leaks=0"},
        (dir.path() / "out.txt").string());
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(run.Succeeded()) << run.output;
    // 5 s of game time at 60 frames a second is 300 frames.
    EXPECT_NE(run.output.find("stopped after 300 frames"), std::string::npos) << run.output;
    // The bound lies below the 30 s time-out, so a run that waits for even one request to expire
    // fails.
    EXPECT_LT(took, std::chrono::seconds(25)) << run.output;
}

TEST(OutsideWaitRun, UnderAnOpenUmaskTheDataFolderIsTheOwnersAloneAndNoPushTokenIsLogged) {
    testsupport::TempDir dir("umaskrun");
    services::standin::FakeBackend fake;
    const auto data = dir.path() / "data";
    // With no mask, files keep exactly the mode the game asks for, so the checks do not pass
    // thanks to the tester's own umask. It is restored before the first assertion, because a
    // failed ASSERT leaves the test at once.
    const mode_t before = ::umask(0);  // the run inherits it
    const apptest::GameRun run =
        apptest::RunGame({"--data-dir", data.string(), "--seconds", "6", "--backend", fake.host()},
                         {std::string(KSConfiguration::APP_ID_SETTING) + "=" + fake.appId(),
                          std::string(KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey(),
                          "ASAN_OPTIONS=detect_leaks=0"},
                         (dir.path() / "out.txt").string());
    ::umask(before);
    ASSERT_TRUE(run.Succeeded()) << run.output;

    namespace fs = std::filesystem;
    int files = 0;
    // lstat reports on a symbolic link itself rather than its target, and the mask keeps just the
    // permission bits.
    auto modeOf = [](const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(data), 0700u);
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        SCOPED_TRACE(entry.path().string());
        if (entry.is_directory()) {
            EXPECT_EQ(modeOf(entry.path()), 0700u);
        } else {
            // Files need only be closed to group and others: 0600 & 077 is 0, while 0644 & 077 is
            // 044 and fails.
            EXPECT_EQ(modeOf(entry.path()) & 077, 0u);
            ++files;
        }
    }
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(data / "device.log"));
    // The count shows that the loop really examined files, more than the two named above.
    EXPECT_GT(files, 2);

    std::ifstream in(data / "device.log");
    std::stringstream deviceLog;
    deviceLog << in.rdbuf();
    // The device did register (its stand-in hands out a fixed token), and the token is in neither log.
    EXPECT_NE(deviceLog.str().find("Registration Succeed"), std::string::npos);
    EXPECT_EQ(deviceLog.str().find(services::AndroidDevice::kPushToken), std::string::npos);
    EXPECT_EQ(run.output.find(services::AndroidDevice::kPushToken), std::string::npos);
}

}  // namespace
