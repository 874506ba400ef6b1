/*
 * Tests how the game gets a trustworthy time from servers on this machine. KVInternetThread walks
 * a list of sources, NTP or web, until one gives a date; Timer keeps an accepted time running on
 * the monotonic clock; KVTimer merges refresh requests and calls back as frames run. The servers
 * are a bare UDP socket, a chronyd child process and a loopback web server. The clocks, NTP port,
 * failure pause and default server list are shared by the whole process, so the fixture sets or
 * restores them around each test.
 */
#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "PluginsTest.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/WallClock.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/internet/KVInternet.h"
#include "plugins/internet/KVInternetConfigData.h"
#include "plugins/internet/KVInternetThread.h"
#include "plugins/internet/KVTimer.h"
#include "plugins/internet/Timer.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/standin/LoopbackServer.h"
#include "support/TempDir.h"

using namespace KVPlugins::Internet;
namespace fs = std::filesystem;

namespace {

// Reads the real system clock and not engine::WallClock, which a test may have frozen.
std::int64_t SystemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A UDP socket on a free loopback port, closed with the object.
struct UdpPort {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int port = 0;
    // The zeroed address has port 0, which asks the system for any free port; getsockname then
    // tells which one it gave. Binding to the loopback address keeps the socket off the network.
    UdpPort() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~UdpPort() { ::close(fd); }
    /// Answers the first datagram with `replySize` bytes, the first a server's NTP v3 header byte, on a
    /// thread the test joins.
    std::thread AnswerOnce(std::size_t replySize) {
        // The thread uses this object's socket, so it must be joined before the UdpPort is
        // destroyed. It blocks until a datagram arrives: a test that joins it without having sent
        // a request would hang.
        return std::thread([this, replySize] {
            std::uint8_t buf[48];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            if (::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len) > 0) {
                // replySize must be at least 1, as the first byte is written below. The other
                // bytes stay zero, so a full reply of 48 bytes carries a transmit time of zero.
                std::vector<std::uint8_t> reply(replySize, 0);
                reply[0] = 0x1C;
                ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
            }
        });
    }
};

/// Debian's chrony serving its own clock on a spare loopback port; the system clock is never touched.
class Chrony {
public:
    // The constructor returns without waiting for the daemon to be ready, so a caller has to
    // repeat its first request until one is answered.
    explicit Chrony(int port) : m_dir("chrony") {
        const std::string conf = m_dir.str() + "/chrony.conf";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the child process reads it. "local stratum 10" lets chronyd serve time although
        // it has no source of its own, and "cmdport 0" closes its command port.
        std::ofstream(conf) << "port " << port
                            << "\nlocal stratum 10\nallow 127.0.0.1\nbindaddress 127.0.0.1\n"
                            << "cmdport 0\ndriftfile " << m_dir.str() << "/drift\npidfile " << m_dir.str()
                            << "/chronyd.pid\n";
        m_pid = ::fork();
        // In the child, -x keeps chronyd from adjusting the system clock, and -d keeps it in the
        // foreground, so m_pid remains the daemon's own process. _exit is reached only when execl
        // fails; it ends the child without running the exit handlers it shares with the test
        // program.
        if (m_pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execl(kPath, kPath, "-x", "-d", "-f", conf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Chrony() {
        // The check matters after a failed fork: kill with -1 would signal every process this user
        // may signal. Waiting for the child also means that m_dir, destroyed after this body, is
        // removed only once the daemon has ended.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    static constexpr const char* kPath = "/usr/sbin/chronyd";

private:
    testsupport::TempDir m_dir;
    pid_t m_pid = -1;
};

class KVTimerTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // A pause of 1 ms after a failed source keeps walks with failing sources short. The empty
        // list leaves nothing to ask until a test names its own servers.
        KVInternetThread::SetFailurePauseMillis(1);
        KVInternetConfigData::SetDefaultServerList({});
        KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
    }
    void TearDown() override {
        // These settings are static and outlive the fixture, so the usual pause, the standard NTP
        // port and the system clocks are put back here.
        KVInternetThread::SetFailurePauseMillis(1000);
        KVInternetThread::SetNtpPort(123);
        engine::WallClock::UseSystem();
        engine::MonotonicClock::UseSystem();
        PluginsTest::TearDown();
    }
};

TEST_F(KVTimerTest, AcceptsOnlyTimesMoreThanTheMarginOff) {
    Timer timer;
    engine::WallClock::Freeze(std::chrono::system_clock::time_point(std::chrono::milliseconds(5'000'000)));
    EXPECT_EQ(timer.CurrentMilliSeconds(), 5'000'000);  // the device clock until a server time arrives
    // Zero stands for "no time", so it must not start the timer.
    timer.SetServerTimeInMillis(0, false);
    EXPECT_FALSE(timer.IsInitialized());
    const std::int64_t base = 1'700'000'000'000;
    timer.SetServerTimeInMillis(base, false);
    ASSERT_TRUE(timer.IsInitialized());
    engine::WallClock::Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 400)));
    EXPECT_LT(timer.CurrentMilliSeconds() - base, 1000);  // a device clock change does not move it
    struct Case {
        std::int64_t offset;
        bool force, moves;
    };
    // The margin lies between 9 and 11 seconds and applies in both directions. A time inside it is
    // ignored and the running clock kept; force skips the comparison.
    for (const Case& c : {Case{9'000, false, false}, Case{-9'000, false, false}, Case{11'000, false, true},
                          Case{-11'000, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(c.offset);
        // A forced set brings the running time back to base, so that no case depends on what the
        // one before it accepted.
        timer.SetServerTimeInMillis(base, true);
        timer.SetServerTimeInMillis(base + c.offset, c.force);
        const std::int64_t now = timer.CurrentMilliSeconds();
        // The clock counts as moved when it reads within 500 ms of base plus the offset, which
        // allows for the real time that passes. For the ignored offset 9,000 the difference stays
        // near 0, below 8,500, so the result is false.
        EXPECT_EQ(now - base >= c.offset - 500 && now - base <= c.offset + 500 && c.offset != 0, c.moves)
            << now - base;
    }
    // A zero that arrives later does not discard the time already held; only StopStopwatch does
    // that here.
    timer.SetServerTimeInMillis(0, false);
    EXPECT_TRUE(timer.IsInitialized());
    timer.StopStopwatch();
    EXPECT_FALSE(timer.IsInitialized());
}

TEST_F(KVTimerTest, ServerTimeRunsOnTheInjectedStopwatch) {
    Timer timer;
    // With the monotonic clock frozen no time passes between calls, so the checks can ask for
    // exact equality.
    engine::MonotonicClock::Freeze();
    const std::int64_t base = 1'700'000'000'000;
    timer.SetServerTimeInMillis(base, true);
    EXPECT_EQ(timer.CurrentMilliSeconds(), base);
    engine::MonotonicClock::Advance(std::chrono::seconds(90));
    EXPECT_EQ(timer.CurrentMilliSeconds(), base + 90'000);
    // The running clock is now 90 s ahead of `base`, so a reply of `base` is off by more than the margin
    // and restarts it; one 9 s behind is not.
    EXPECT_FALSE(timer.UpdateIfAccepted(base + 81'000));
    // The return value says whether the clock was restarted. As the stopwatch begins again at zero
    // and the monotonic clock is still frozen, the next read is exactly base.
    EXPECT_TRUE(timer.UpdateIfAccepted(base));
    EXPECT_EQ(timer.CurrentMilliSeconds(), base);
}

TEST_F(KVTimerTest, NtpReplyOfARealServerIsTheMachinesTime) {
    ASSERT_TRUE(fs::exists(Chrony::kPath)) << "the package chrony is not installed (" << Chrony::kPath << ")";
    int port = 0;
    {
        // The inner scope closes the socket before chronyd starts, as the daemon could not bind
        // the port while it was still held.
        UdpPort spare;
        port = spare.port;
    }
    Chrony chrony(port);
    KVInternetThread::SetNtpPort(port);
    KVInternetThread source(*KVInternetConfigData::GetDefaultData());
    std::int32_t status = 0;
    std::int64_t t = 0;
    // A result below 1 means no answer yet. The loop stops at the first good one, or after 100
    // tries with 50 ms between them, about 5 seconds of waiting besides the requests themselves.
    for (int i = 0; i < 100 && t < 1; ++i) {  // until chronyd has bound its port
        t = source.GetMillisFromNTPServer("127.0.0.1", status);
        if (t < 1) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A good NTP answer is reported as 200, like a web reply, so both kinds of source share one
    // status.
    EXPECT_EQ(status, 200);
    EXPECT_LT(std::llabs(t - SystemMillis()), 1000);
}

TEST_F(KVTimerTest, ShortNtpReplyIsAFailure) {
    UdpPort server;
    // The transmit time takes bytes 40 to 47 of a reply, so one of 40 bytes ends just before it.
    // It must count as a failure and not be read as a time.
    std::thread answer = server.AnswerOnce(40);
    KVInternetThread::SetNtpPort(server.port);
    KVInternetThread source(*KVInternetConfigData::GetDefaultData());
    std::int32_t status = 0;
    EXPECT_LT(source.GetMillisFromNTPServer("127.0.0.1", status), 1);
    EXPECT_EQ(status, 404);
    // Joined before the test ends, since destroying a std::thread that is still joinable ends the
    // program.
    answer.join();
}

TEST_F(KVTimerTest, NtpTransmitTimeReadsAsMillisecondsSince1970) {
    std::uint8_t reply[48] = {};
    const std::uint8_t tail[8] = {0xE5, 0xC7, 0xE0, 0x80, 0x80, 0x00, 0x00, 0x00};
    // The transmit time starts at offset 40: whole seconds since 1900, then a binary fraction of a
    // second, both with the high byte first. The expected value counts from 1970 and ends in 500
    // because the fraction is one half.
    std::copy(std::begin(tail), std::end(tail), reply + 40);
    EXPECT_EQ(KVInternetThread::GetTimeFromNTPServerResponse(reply), 1'646'092'800'500);
}

TEST_F(KVTimerTest, WalkAsksSourcesInOrderUntilADateAnswers) {
    services::standin::LoopbackServer http;
    // Answers OPTIONS on every path, so that such a request does not fail for want of a handler.
    http.Options(".*", [](const httplib::Request&, httplib::Response&) {});
    http.Get("/generate_204", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Date", "Tue, 01 Mar 2022 00:00:00 GMT");
    });
    http.Get("/nodate", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    http.Start();
    int closedPort = 0;
    {
        UdpPort spare;  // closed again at once: NTP asked there is refused
        closedPort = spare.port;
    }
    KVInternetThread::SetNtpPort(closedPort);
    const std::string base = http.url();
    KVInternetConfigData config;
    config.timeoutInMillis = 2000;
    // A bare address is asked over NTP and a URL over HTTP. The first source refuses, the second
    // answers 204 but has no Date header, the third gives the time, and the last must not be
    // reached.
    config.timeServersList = {"127.0.0.1", base + "/nodate", base + "/generate_204", "never.asked.invalid"};
    std::int32_t status = 0;
    // Starts at -1 so that a callback given 0 can be told from one that was never called.
    std::int64_t seen = -1;
    const std::int64_t t =
        KVInternetThread(config).GetCurrentMillis([&](std::int64_t v) { seen = v; }, &status);
    EXPECT_EQ(t, 1'646'092'800'000);
    EXPECT_EQ(seen, t);
    // The status is that of the source that gave the time, not of the ones that failed before it.
    EXPECT_EQ(status, 204);
    EXPECT_FALSE(Logged("never.asked.invalid"));
    http.Stop();
}

TEST_F(KVTimerTest, AWalkWhoseSourcesAnswerADateBefore1970FindsNoTime) {
    // An NTP source that answers a whole reply of zeros (1900), and a web source dated 1900.
    UdpPort ntp;
    std::thread answer = ntp.AnswerOnce(48);
    KVInternetThread::SetNtpPort(ntp.port);
    services::standin::LoopbackServer http;
    http.Options(".*", [](const httplib::Request&, httplib::Response&) {});
    http.Get("/old", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Date", "Mon, 01 Jan 1900 00:00:00 GMT");
    });
    http.Start();
    // Each source is the only one in its list, so neither can cover for the other. The year 1900
    // lies before 1970 and would make a negative count; the walk reports 0, its value for "no
    // time", and still calls the callback.
    for (const std::string& source : {std::string("127.0.0.1"), http.url() + "/old"}) {
        KVInternetConfigData config;
        config.timeoutInMillis = 2000;
        config.timeServersList = {source};
        std::int64_t seen = -1;
        EXPECT_EQ(KVInternetThread(config).GetCurrentMillis([&](std::int64_t v) { seen = v; }), 0) << source;
        EXPECT_EQ(seen, 0) << source;
    }
    http.Stop();
    answer.join();
}

TEST_F(KVTimerTest, RefreshRequestsWithCallbacksMergeIntoOne) {
    services::standin::LoopbackServer http;
    int hits = 0;
    http.Get("/generate_204", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.status = 204;
        res.set_header("Date", "Tue, 01 Mar 2022 00:00:00 GMT");
    });
    http.Start();
    // Set before the first refresh, because KVTimer is given no list of its own here.
    KVInternetConfigData::SetDefaultServerList({http.url("/generate_204")});

    std::vector<std::pair<int, std::int64_t>> calls;
    KVTimer& clock = KVTimer::Instance();
    // Both requests are made without a frame in between, so the second finds the first still in
    // progress. It adds its callback to that request and asks no server.
    clock.RefreshCurrentTimeFromServer([&](std::int64_t t) { calls.emplace_back(1, t); });
    clock.RefreshCurrentTimeFromServer([&](std::int64_t t) { calls.emplace_back(2, t); });
    EXPECT_TRUE(Logged("Already in progress, will merge this request wth existing request"));
    // The callbacks arrive while frames run, in the order of the requests and with the same time.
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls,
              (std::vector<std::pair<int, std::int64_t>>{{1, 1'646'092'800'000}, {2, 1'646'092'800'000}}));
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(clock.IsInitialized());
    // The clock has run on since the reply, so only an upper limit of a minute is checked.
    EXPECT_LT(clock.CurrentMilliSeconds() - 1'646'092'800'000, 60'000);

    // Pausing forgets the server time; resuming starts a refresh of its own.
    PluginsManager::OnApplicationPaused.Raise(true);
    EXPECT_FALSE(clock.IsInitialized());
    PluginsManager::OnApplicationPaused.Raise(false);
    ASSERT_TRUE(FramesUntil([&] { return clock.IsInitialized(); }));
    // A worker may still be talking to the server, and the handler writes to the local hits, so
    // the workers end before the server stops.
    KVInternet::JoinWorkers();
    http.Stop();
}

}  // namespace
