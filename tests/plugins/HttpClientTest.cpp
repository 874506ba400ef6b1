#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MonotonicClock.h"
#include "services/HttpClient.h"
#include "services/standin/LoopbackServer.h"
#include "support/TempDir.h"

namespace {

using services::HttpClient;
using services::HttpRequest;
using services::HttpResponse;

/// A listening socket on a free loopback port; the port is written to `port`.
int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 8);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    return fd;
}

/// A loopback port whose connections the kernel completes and nobody ever answers.
class SilentPort {
public:
    SilentPort() { m_fd = ListenOnLoopback(m_port); }
    ~SilentPort() { ::close(m_fd); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

/// A loopback server that answers one request a connection, saying it keeps the connection, then drops it:
/// what a server does whose keep-alive ran out between two requests.
class DroppingServer {
public:
    DroppingServer() {
        m_fd = ListenOnLoopback(m_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~DroppingServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    /// The request lines received, one a connection.
    std::vector<std::string> requests() const {
        std::lock_guard guard(m_lock);
        return m_requests;
    }

private:
    /// Waits at most 50 ms for `fd` to be readable, so that a stop is seen.
    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 50) > 0;
    }
    void Serve() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_stop && std::chrono::steady_clock::now() < deadline) {
            if (!Readable(m_fd)) continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) continue;
            std::string in;
            char buf[4096];
            std::size_t end = std::string::npos;
            std::size_t length = 0;
            while (!m_stop && std::chrono::steady_clock::now() < deadline) {
                if (end != std::string::npos && in.size() >= end + 4 + length) break;
                if (!Readable(c)) continue;
                const ssize_t got = ::recv(c, buf, sizeof buf, 0);
                if (got <= 0) break;
                in.append(buf, static_cast<std::size_t>(got));
                if (end == std::string::npos && (end = in.find("\r\n\r\n")) != std::string::npos) {
                    const auto at = in.find("Content-Length: ");
                    if (at != std::string::npos && at < end) length = std::stoul(in.substr(at + 16));
                }
            }
            if (end != std::string::npos) {
                {
                    std::lock_guard guard(m_lock);
                    m_requests.push_back(in.substr(0, in.find("\r\n")));
                }
                const std::string reply =
                    "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: keep-alive\r\n\r\nlanded";
                ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    }

    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

/// A loopback server that records each request it is sent.
class RecordingServer : public services::standin::LoopbackServer {
public:
    struct Hit {
        std::string method, path, body;
        int clientPort;  // tells the connection a request came on
    };
    void Record(const httplib::Request& req) {
        std::lock_guard guard(m_lock);
        m_hits.push_back({req.method, req.path, req.body, req.remote_port});
    }
    std::vector<Hit> hits() const {
        std::lock_guard guard(m_lock);
        return m_hits;
    }
    /// From now on each request waits (at most 10 s) until `n` are in flight together: requests sent at
    /// once are then at once at the server, however late their threads start. 0 ends the waits.
    void HoldUntilInFlight(int n) {
        std::lock_guard guard(m_lock);
        m_holdFor = n;
        m_arrived = 0;
        m_changed.notify_all();
    }
    void Hold() {
        std::unique_lock lock(m_lock);
        if (m_holdFor == 0) return;
        ++m_arrived;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_arrived >= m_holdFor; });
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    int m_holdFor = 0;
    int m_arrived = 0;
    std::vector<Hit> m_hits;
};

class HttpClientTest : public ::testing::Test {
protected:
    RecordingServer home;   // the service asked
    RecordingServer other;  // another port on the same machine: another origin
    std::string location;   // where home's "/moved" points

    void SetUp() override {
        auto ok = [](RecordingServer& s) {
            return [&s](const httplib::Request& req, httplib::Response& res) {
                s.Hold();
                s.Record(req);
                res.set_content("landed", "text/plain");
            };
        };
        home.Get("/ok", ok(home));
        home.Post("/ok", ok(home));
        other.Get("/ok", ok(other));
        other.Post("/ok", ok(other));
        auto moved = [this](const httplib::Request& req, httplib::Response& res) {
            home.Record(req);
            res.status = std::stoi(req.get_param_value("status"));
            res.set_header("Location", location);
        };
        home.Get("/moved", moved);
        home.Post("/moved", moved);
        home.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
        });
        home.Get("/streamed", [](const httplib::Request& req, httplib::Response& res) {
            // No length announced: the bound holds while the body arrives.
            const std::size_t n = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider(
                "text/plain", [n, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    const std::string chunk(std::min<std::size_t>(64 * 1024, n - sent), 'y');
                    sent += chunk.size();
                    sink.write(chunk.data(), chunk.size());
                    if (sent >= n) sink.done();
                    return true;
                });
        });
        home.Start();
        other.Start();
    }
    void TearDown() override {
        HttpClient::JoinAll();
        HttpClient::SetLimits({});
    }
};

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToTheSameOriginAndNeverForAPostCarryingASecret) {
    struct Case {
        const char* name;
        std::string method;
        int status;
        std::string to;
        bool secret;
        bool followed;
        const char* landedAs;  // the method the target saw when followed
    };
    const std::vector<Case> cases{
        {"same origin GET", "GET", 302, home.url("/ok"), false, true, "GET"},
        {"relative address", "GET", 301, "/ok", false, true, "GET"},
        {"another port", "GET", 302, other.url("/ok"), false, false, ""},
        {"another host name", "GET", 302, "http://localhost:" + std::to_string(home.port()) + "/ok", false,
         false, ""},
        {"another scheme", "GET", 302, "https://127.0.0.1:" + std::to_string(home.port()) + "/ok", false,
         false, ""},
        {"a local file", "GET", 302, "file:///etc/hostname", false, false, ""},
        {"307 of a POST with the secret", "POST", 307, home.url("/ok"), true, false, ""},
        {"302 of a POST with the secret", "POST", 302, home.url("/ok"), true, false, ""},
        {"307 of a plain POST", "POST", 307, home.url("/ok"), false, true, "POST"},
        {"303 of a plain POST", "POST", 303, home.url("/ok"), false, true, "GET"},
        {"307 of a plain POST elsewhere", "POST", 307, other.url("/ok"), false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location = c.to;
        const auto homeBefore = home.hits().size();
        const auto otherBefore = other.hits().size();
        HttpRequest request;
        request.method = c.method;
        request.url = home.url("/moved?status=" + std::to_string(c.status));
        request.body = "secret_key=s3cr3t";
        request.carriesSecret = c.secret;
        request.timeoutSeconds = 10;
        const HttpResponse r = HttpClient::Perform(request);
        EXPECT_EQ(other.hits().size(), otherBefore) << "nothing reaches another origin";
        const auto hits = home.hits();
        if (c.followed) {
            EXPECT_TRUE(r.ok) << r.error;
            EXPECT_EQ(r.statusCode, 200);
            EXPECT_EQ(r.body, "landed");
            ASSERT_EQ(hits.size(), homeBefore + 2);
            EXPECT_EQ(hits.back().path, "/ok");
            EXPECT_EQ(hits.back().method, c.landedAs);
            // Only a 307 re-sends the body.
            EXPECT_EQ(hits.back().body, c.status == 307 ? request.body : "");
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.result, "ProtocolError");
            EXPECT_NE(r.error.find("redirect refused"), std::string::npos) << r.error;
            EXPECT_TRUE(r.body.empty());
            EXPECT_EQ(hits.size(), homeBefore + 1) << "the redirect was not followed home either";
        }
    }
}

TEST_F(HttpClientTest, ExchangesWithOneHostReuseAConnectionAndExchangesAtOnceEachHaveTheirOwn) {
    HttpRequest request;
    request.url = home.url("/ok");
    request.timeoutSeconds = 10;
    ASSERT_TRUE(HttpClient::Perform(request).ok);
    std::atomic<bool> sent{false};
    HttpClient::Send(request, [&](HttpResponse r) { sent = r.ok; });  // on a worker thread
    HttpClient::JoinAll();
    EXPECT_TRUE(sent);
    request.url = other.url("/ok");
    ASSERT_TRUE(HttpClient::Perform(request).ok);
    auto hits = home.hits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].clientPort, hits[0].clientPort) << "the second request came on the first's connection";
    ASSERT_EQ(other.hits().size(), 1u);
    EXPECT_NE(other.hits()[0].clientPort, hits[0].clientPort) << "another port is another connection";

    // Four at once from four threads are each answered on a connection of their own; afterwards they are
    // kept and reused. The server holds them until all four are in: under load the threads start so far
    // apart that, unheld, one stack could serve several in turn, and the server closes a connection after
    // its fifth request (the HTTP library's keep-alive count), so the last one could find none kept.
    std::atomic<int> answered{0};
    request.url = home.url("/ok");
    home.HoldUntilInFlight(4);
    for (int i = 0; i < 4; ++i) HttpClient::Send(request, [&](HttpResponse r) { answered += r.ok; });
    HttpClient::JoinAll();
    home.HoldUntilInFlight(0);
    EXPECT_EQ(answered, 4);
    hits = home.hits();
    ASSERT_EQ(hits.size(), 6u);
    std::set<int> ports;
    for (std::size_t i = 2; i < 6; ++i) ports.insert(hits[i].clientPort);
    EXPECT_EQ(ports.size(), 4u) << "exchanges at once each have their own connection";
    ASSERT_TRUE(HttpClient::Perform(request).ok);
    hits = home.hits();
    ASSERT_EQ(hits.size(), 7u);
    EXPECT_EQ(ports.count(hits.back().clientPort), 1u) << "the last request came on a kept connection";

    // A closed kept connection is replaced, not failed.
    HttpClient::CloseIdleConnections();
    EXPECT_TRUE(HttpClient::Perform(request).ok);
}

TEST_F(HttpClientTest, AKeptConnectionTheServerDroppedIsReplacedAndNoRequestIsSentTwice) {
    DroppingServer server;
    HttpRequest request;
    request.url = server.url("/ok");
    request.timeoutSeconds = 10;
    ASSERT_TRUE(HttpClient::Perform(request).ok);
    request.method = "POST";
    request.body = "one purchase";
    const HttpResponse posted = HttpClient::Perform(request);
    EXPECT_TRUE(posted.ok) << posted.error;
    EXPECT_EQ(posted.body, "landed");
    std::atomic<bool> sent{false};
    HttpClient::Send(request, [&](HttpResponse r) { sent = r.ok; });
    HttpClient::JoinAll();
    EXPECT_TRUE(sent);
    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{"GET /ok HTTP/1.1", "POST /ok HTTP/1.1", "POST /ok HTTP/1.1"}));
}

TEST_F(HttpClientTest, OnlyTheWebIsSpoken) {
    testsupport::TempDir dir("httpclient");
    const auto file = dir.path() / "local.txt";
    std::ofstream(file) << "a local file";
    for (const std::string& url : {"file://" + file.string(), std::string("ftp://127.0.0.1:1/x"),
                                   std::string("gopher://127.0.0.1:1/x")}) {
        SCOPED_TRACE(url);
        HttpRequest request;
        request.url = url;
        request.timeoutSeconds = 5;
        const HttpResponse r = HttpClient::Perform(request);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.result, "ConnectionError");
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpClientTest, ARepliesBodyIsBoundedWhetherItsLengthIsAnnouncedOrNot) {
    struct Case {
        std::string path;
        std::size_t bytes;
        std::size_t bound;  // 0: the client's default
        bool ok;
    };
    const std::size_t def = HttpClient::Limits{}.maxReplyBytes;
    const std::vector<Case> cases{
        {"/sized", 1000, 1000, true},     {"/sized", 1001, 1000, false},  {"/streamed", 1000, 1000, true},
        {"/streamed", 1001, 1000, false}, {"/sized", def, 0, true},       {"/sized", def + 1, 0, false},
        {"/streamed", 3 * def, 0, false}, {"/streamed", 100000, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.bytes) + " bytes, bound " + std::to_string(c.bound));
        HttpRequest request;
        request.url = home.url(c.path + "?n=" + std::to_string(c.bytes));
        request.maxReplyBytes = c.bound;
        request.timeoutSeconds = 20;
        const HttpResponse r = HttpClient::Perform(request);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body.size(), c.bytes);
        } else {
            EXPECT_EQ(r.result, "ConnectionError");
            EXPECT_NE(r.error.find("reply larger than"), std::string::npos) << r.error;
            EXPECT_TRUE(r.body.empty());
        }
    }
    // The bound is a setting of the client.
    HttpClient::SetLimits({.maxReplyBytes = 500});
    HttpRequest request;
    request.url = home.url("/sized?n=501");
    EXPECT_FALSE(HttpClient::Perform(request).ok);
    request.url = home.url("/sized?n=500");
    EXPECT_TRUE(HttpClient::Perform(request).ok);
}

TEST_F(HttpClientTest, ARequestNamingNoTimeOutEndsOnTheClientsDefault) {
    SilentPort silent;
    HttpClient::SetLimits({.timeoutMilliseconds = 300});
    HttpRequest request;
    request.url = silent.url("/never");
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = HttpClient::Perform(request);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.result, "ConnectionError");
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::seconds(5));
    // A request's own time-out wins over the default.
    request.timeoutMilliseconds = 1200;
    const auto again = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpClient::Perform(request).ok);
    EXPECT_GE(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(1100));
}

TEST_F(HttpClientTest, PromptRepliesAreAwaitedAndASilentServiceOnlyForTheGrace) {
    // A prompt reply: the wait returns with its completion already run.
    std::atomic<bool> answered{false};
    HttpRequest prompt;
    prompt.url = home.url("/ok");
    HttpClient::Send(prompt, [&](HttpResponse r) { answered = r.ok; });
    HttpClient::AwaitPromptReplies(std::chrono::seconds(10));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(HttpClient::AwaitPromptReplies(std::chrono::seconds(10))) << "nothing left in flight";

    // A silent service: awaited for the grace once, then no more, though it is still in flight.
    SilentPort silent;
    HttpRequest stalled;
    stalled.url = silent.url("/never");
    stalled.timeoutSeconds = 30;
    std::atomic<int> completions{0};
    HttpClient::Send(stalled, [&](HttpResponse) { ++completions; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpClient::AwaitPromptReplies(std::chrono::milliseconds(400)));
    const auto first = std::chrono::steady_clock::now() - start;
    EXPECT_GE(first, std::chrono::milliseconds(350));
    EXPECT_LT(first, std::chrono::seconds(5));
    const auto again = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpClient::AwaitPromptReplies(std::chrono::milliseconds(400)));
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(100));
    EXPECT_EQ(HttpClient::Unanswered(), 1);
    EXPECT_EQ(completions, 0);
    HttpClient::CancelAll();
}

// A run that steps a held clock counts a request's time-out on that clock, as a paced run counts it on the
// wall's: a second short of it the silent exchange is still in flight; stepped to it, the exchange ends as
// timed out and the prompt-reply wait returns only once its completion has run, so that every such run sees
// the time-out at the same step.
TEST_F(HttpClientTest, ATimeOutIsCountedOnAHeldClockAndItsEndIsAwaited) {
    for (const long seconds : {30L, 10L}) {
        SCOPED_TRACE(seconds);
        SilentPort silent;
        HttpRequest stalled;
        stalled.url = silent.url("/never");
        stalled.timeoutSeconds = seconds;
        std::atomic<int> completions{0};
        std::atomic<bool> failed{false};
        engine::MonotonicClock::Freeze();
        HttpClient::Send(stalled, [&](HttpResponse r) {
            failed = !r.ok && r.result == "ConnectionError";
            ++completions;
        });
        EXPECT_TRUE(HttpClient::AwaitPromptReplies(std::chrono::milliseconds(200)));
        engine::MonotonicClock::Advance(std::chrono::seconds(seconds - 1));
        EXPECT_FALSE(HttpClient::AwaitPromptReplies(std::chrono::milliseconds(200)));
        EXPECT_EQ(completions, 0);
        engine::MonotonicClock::Advance(std::chrono::seconds(1));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(HttpClient::AwaitPromptReplies(std::chrono::seconds(3)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
            << "not the wall's time-out";
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(failed);
        engine::MonotonicClock::UseSystem();
        HttpClient::JoinAll();
    }
}

}  // namespace
