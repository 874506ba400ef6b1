/*
 * Runs the network helper, the response header and the HTTP client against servers on the loopback
 * address. The main fixture serves canned routes, two of which record the request they got. A test
 * starts a request, steps frames until the callback has run, and then compares the reply, the
 * recorded request and the log. A second server takes connections without answering and drives the
 * time-out and cancel tests, where elapsed time is part of what is checked.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/NetworkUtil.h"
#include "services/standin/LoopbackServer.h"

using namespace KVPlugins;

namespace {

/// A routine host for the requests.
class RequestHost : public engine::Behaviour {};
ENGINE_COMPONENT(RequestHost) {}

// Holds the latest recorded request; Record overwrites the previous one. The tests read it after
// the reply has arrived, by which time the handler has finished writing.
struct Seen {
    std::mutex lock;
    std::string method, path, body, contentType, query;
    std::multimap<std::string, std::string> params;
};

class NetworkUtilTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        auto* go = engine::GameObject::Create("KVPluginManager");
        host = go->AddComponent<RequestHost>();
        // Comes before any request: the tests that call WebRequest_Post pass no host of their own,
        // unlike those that start a coroutine on host.
        KVRuntarManager::Initialize(host);
        srv.Get("/gv", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // A fixed date under an upper-case name, so that tests can compare the header text
            // exactly.
            res.set_header("DATE", "Thu, 01 Jan 1970 00:00:01 GMT");
            res.set_content("variables", "text/plain");
        });
        srv.Post("/pricing", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("{\"ok\":1}", "application/json");
        });
        srv.Get("/pic", [](const httplib::Request&, httplib::Response& res) {
            engine::Texture2D picture(3, 2);
            // The red pixel sits in the far corner of a 3 by 2 picture, so swapped axes or a wrong
            // row would show when the texture is read back.
            picture.SetPixel(2, 1, engine::Color::red());
            auto png = picture.EncodeToPNG();
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // A 2xx status without a body, there to show that success means 200 and not the whole 2xx
        // range.
        srv.Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        srv.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server says no", "text/plain");
        });
        srv.Start();
    }
    void TearDown() override {
        // The handlers reach the fixture through this, so the server is stopped before the base
        // fixture is taken down.
        srv.Stop();
        PluginsTest::TearDown();
    }
    void Record(const httplib::Request& req) {
        // Handlers run on the server's threads, so the fields are filled under the lock.
        std::lock_guard guard(seen.lock);
        seen.method = req.method;
        seen.path = req.path;
        seen.body = req.body;
        // httplib returns an empty string for a missing header, which is how a test sees that no
        // content type was sent.
        seen.contentType = req.get_header_value("Content-Type");
        seen.params = {req.params.begin(), req.params.end()};
    }

    services::standin::LoopbackServer srv;
    Seen seen;
    RequestHost* host = nullptr;
};

TEST_F(NetworkUtilTest, GetAppendsTheQueryAndDeliversOnTheFrameLoop) {
    std::optional<Utilities::Bytes> body;
    std::optional<ResponseHeader> header;
    // For a GET the second argument is the query, question mark included. The time-out of 0 is
    // legal and is replaced by the default.
    host->StartCoroutine(NetworkUtil::WebRequest(
        srv.url("/gv"), "?a=1&b=2", 0,
        [&](const std::optional<Utilities::Bytes>& b, ResponseHeader h) {
            body = b;
            header = h;
        },
        HTTPMethod::GET, "GV->>", "application/json"));
    EXPECT_FALSE(header);  // never before the frame loop hands the reply over
    ASSERT_TRUE(FramesUntil([&] { return header.has_value(); }));
    ASSERT_TRUE(body);
    EXPECT_EQ(std::string(body->begin(), body->end()), "variables");
    EXPECT_TRUE(header->IsSuccess());
    EXPECT_EQ(header->Date(), "Thu, 01 Jan 1970 00:00:01 GMT");
    EXPECT_GT(header->ElaspedTimeInSec(), 0.0);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.params, (std::multimap<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    // The call named application/json, but a GET carries no content type.
    EXPECT_EQ(seen.contentType, "");
    // With the debug switch off the log gives the size of the data and not its text: ?a=1&b=2 is 8
    // bytes.
    EXPECT_TRUE(Logged("GV->>Url: " + srv.url("/gv") + ", dataToSend: (8 bytes)"));
    EXPECT_TRUE(Logged("GV->>Time Consumed In Network Call (Seconds): "));
}

TEST_F(NetworkUtilTest, PostSendsTheBodyWithItsContentType) {
    std::optional<std::string> reply;
    bool called = false;
    // The post form starts the request by itself and hands the body over as text, where WebRequest
    // hands over bytes.
    NetworkUtil::WebRequest_Post(
        srv.url("/pricing"), "deviceId=abc&game=hovren", 5,
        [&](const std::optional<std::string>& text, ResponseHeader) {
            reply = text;
            called = true;
        },
        "Pricing->>", "application/x-www-form-urlencoded");
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_EQ(reply, "{\"ok\":1}");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "deviceId=abc&game=hovren");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_FALSE(Logged("deviceId=abc"));  // request data is logged in full only under the debug switch

    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(true);
    // Cleared for the second request; left at true, it would end the wait before that reply came.
    called = false;
    NetworkUtil::WebRequest_Post(
        srv.url("/pricing"), "", 5, [&](const std::optional<std::string>&, ResponseHeader) { called = true; },
        "Pricing->>", "text/plain");
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    // An empty body is a valid post and still carries its content type. With the switch on, the
    // log line ends in the data itself, here nothing.
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.contentType, "text/plain");
    EXPECT_TRUE(Logged("Pricing->>Url: " + srv.url("/pricing") + ", dataToSend: "));
}

TEST_F(NetworkUtilTest, StatusesOtherThan200AreNotSuccess) {
    std::optional<ResponseHeader> empty, failed;
    // Starts with a value so that finding it empty later proves the callback delivered an absent
    // body.
    std::optional<std::string> failedBody = "unset";
    NetworkUtil::WebRequest_Post(
        srv.url("/empty"), "x", 5, [&](const std::optional<std::string>&, ResponseHeader h) { empty = h; },
        "E->>", "text/plain");
    NetworkUtil::WebRequest_Post(
        srv.url("/fail"), "x", 5,
        [&](const std::optional<std::string>& b, ResponseHeader h) {
            failedBody = b;
            failed = h;
        },
        "F->>", "text/plain");
    // The two requests are under way together and may finish in either order, so the wait is for
    // both.
    ASSERT_TRUE(FramesUntil([&] { return empty && failed; }));
    EXPECT_EQ(empty->StatusCode(), 204);
    EXPECT_FALSE(empty->IsSuccess());
    EXPECT_EQ(failed->StatusCode(), 500);
    EXPECT_FALSE(failedBody);  // an error status delivers no body, not an empty text
    EXPECT_TRUE(Logged("F->>Error in network connection, Error: "));
}

TEST_F(NetworkUtilTest, TimeOutsBelowOneSecondBecomeTheDefault) {
    // Pairs a requested time-out with the one that goes into the request: 0 and -5 become 20,
    // while 1 is the smallest value kept as given.
    struct Case {
        int given;
        long sent;
    } cases[] = {{0, 20}, {-5, 20}, {1, 1}, {7, 7}};
    for (auto& c : cases)
        EXPECT_EQ(NetworkUtil::BuildRequest("u", "", c.given, HTTPMethod::POST, "t").timeoutSeconds, c.sent);
    // BuildRequest sends nothing, so the result can be inspected directly: the query is joined to
    // the address and the content type is dropped for a GET.
    auto get = NetworkUtil::BuildRequest("http://h/p", "?q=1", 3, HTTPMethod::GET, "ignored");
    EXPECT_EQ(get.url, "http://h/p?q=1");
    EXPECT_TRUE(get.headers.empty());
    EXPECT_TRUE(get.verifyPeer);
}

TEST_F(NetworkUtilTest, FailuresBeforeSendingAnswerAtOnce) {
    std::optional<ResponseHeader> quiet;
    bool textCalled = false;
    // Seeded like the flag beside it: the callback has to run and also has to replace this text
    // with an absent value.
    std::optional<std::string> text = "unset";
    NetworkUtil::WebRequest_Post(
        "", "x", 5,
        [&](const std::optional<std::string>& t, ResponseHeader) {
            text = t;
            textCalled = true;
        },
        "P->>", "text/plain");
    EXPECT_TRUE(textCalled);  // before WebRequest_Post returns
    EXPECT_FALSE(text);
    EXPECT_TRUE(Logged("P->>Url is null"));

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // This overload takes the content type before the method and has no log label; it reports
    // trouble through the header's error. No frame is stepped before the check, so the answer must
    // come while StartCoroutine is still running the first part of the routine.
    host->StartCoroutine(NetworkUtil::WebRequest(
        srv.url("/gv"), "", 5, [&](const std::optional<Utilities::Bytes>&, ResponseHeader h) { quiet = h; },
        "text/plain", HTTPMethod::GET));
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->error, "Network is Not Available");
    // Status 0 together with absent headers means that no reply was received, in contrast to a
    // reply with an error status.
    EXPECT_EQ(quiet->StatusCode(), 0);
    EXPECT_FALSE(quiet->headers);
}

TEST_F(NetworkUtilTest, QuietFormRecordsTheOutcome) {
    std::optional<ResponseHeader> ok, refused;
    host->StartCoroutine(NetworkUtil::WebRequest(
        srv.url("/gv"), "", 5, [&](const std::optional<Utilities::Bytes>&, ResponseHeader h) { ok = h; },
        "text/plain", HTTPMethod::GET));
    // Nothing listens on port 1 of the loopback address.
    host->StartCoroutine(NetworkUtil::WebRequest(
        "http://127.0.0.1:1/", "", 5,
        [&](const std::optional<Utilities::Bytes>&, ResponseHeader h) { refused = h; }, "text/plain",
        HTTPMethod::GET));
    // Measured once both requests are started, so the comparison at the end shows that neither the
    // success nor the refusal wrote a log line.
    size_t before = log().size();
    ASSERT_TRUE(FramesUntil([&] { return ok && refused; }));
    EXPECT_EQ(ok->connectionResult, "Success");
    EXPECT_FALSE(ok->error);
    // A refused connection is told apart by this result text and by the error, which a successful
    // request leaves unset.
    EXPECT_EQ(refused->connectionResult, "ConnectionError");
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->rfind("Error in network connection, Error:", 0), 0u);
    EXPECT_EQ(log().size(), before);
}

TEST_F(NetworkUtilTest, HeadReturnsHeadersAndAnEmptyUrlAnswersAtOnce) {
    bool emptyCalled = false;
    size_t before = log().size();
    // The flag becomes true only if the callback runs and its headers are absent, so one check
    // covers both. An empty address adds nothing to the log.
    host->StartCoroutine(NetworkUtil::HeadRequest(
        "", [&](const auto& h) { emptyCalled = !h; }, "Country->>"));
    EXPECT_TRUE(emptyCalled);
    EXPECT_EQ(log().size(), before);

    std::optional<ResponseHeader::Headers> headers;
    bool called = false;
    // The route is registered as a GET; httplib answers HEAD requests from the same handlers,
    // without sending the body.
    host->StartCoroutine(NetworkUtil::HeadRequest(
        srv.url("/gv"),
        [&](const auto& h) {
            headers = h;
            called = true;
        },
        "Country->>"));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->at("DATE"), "Thu, 01 Jan 1970 00:00:01 GMT");
    EXPECT_TRUE(Logged("Country->>Hitting Url: " + srv.url("/gv")));
    // This line is written after a successful request as well, so its presence in the log is no
    // sign of failure.
    EXPECT_TRUE(Logged("Country->>Error Msg : "));
}

TEST_F(NetworkUtilTest, AnAbandonedRequestNeverCallsBack) {
    bool called = false;
    host->StartCoroutine(NetworkUtil::WebRequest(
        srv.url("/gv"), "", 5, [&](const std::optional<Utilities::Bytes>&, ResponseHeader) { called = true; },
        HTTPMethod::GET, "G->>", ""));
    // Takes away the object that runs the coroutine while the request may still be in flight; the
    // frame after it lets the removal take effect.
    engine::Object::Destroy(host->gameObject());
    Frames(1);
    // Waits for the worker first, so the reply is already in when the last three frames give it
    // every chance to be delivered.
    services::HttpClient::JoinAll();
    Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(NetworkUtilTest, ADownloadedPictureBecomesATexture) {
    std::optional<Utilities::Bytes> bytes;
    bool called = false;
    host->StartCoroutine(NetworkUtil::WebRequest(
        srv.url("/pic"), "", 5,
        [&](const std::optional<Utilities::Bytes>& b, ResponseHeader) {
            bytes = b;
            called = true;
        },
        HTTPMethod::GET, "Pic->>", ""));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_EQ(Utilities::Util::GetTextureFormat(), engine::TextureFormat::ASTC_12x12);
    // The pixel read back below is exact red even though the texture reports itself as compressed.
    auto tex = Utilities::Util::GetTexture(bytes, true, true);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_TRUE(tex->isCompressed());
    EXPECT_EQ(tex->GetPixel(2, 1), engine::Color::red());
    // Takes the caller's pointer by reference and clears it, which the next check relies on.
    Utilities::Util::DestroyTexture(tex);
    EXPECT_FALSE(tex);
    // Three bytes that are no picture and an absent body both give a null texture, so a caller can
    // pass on a failed download without testing it first.
    EXPECT_FALSE(Utilities::Util::GetTexture(Utilities::Bytes{1, 2, 3}, false, false));
    EXPECT_FALSE(Utilities::Util::GetTexture(std::nullopt, false, false));
}

TEST(ResponseHeaderTest, DatePrefersTheUpperCaseHeader) {
    // With both spellings present the upper-case one wins; a header object without any gives an
    // empty date.
    ResponseHeader both({{"Date", "lower"}, {"DATE", "upper"}}, 200);
    EXPECT_EQ(both.Date(), "upper");
    EXPECT_EQ(ResponseHeader().Date(), "");
    EXPECT_FALSE(ResponseHeader({}, 201).IsSuccess());
    // The text is JSON with its keys in alphabetical order, and an error that was not set has no
    // key in it.
    EXPECT_EQ(ResponseHeader({}, 200).ToString(),
              R"({"elaspedTimeInSec":0.0,"headers":{},"statusCode":200})");
}

}  // namespace

namespace {

/// A loopback port that takes connections (the kernel completes them) and never answers.
class SilentServer {
public:
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind lets the kernel pick a free one; getsockname reads the
        // choice back into the same structure.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~SilentServer() {
        // The accepted connections stay open until here. Closing one earlier would give its client
        // an answer of sorts, and the wait under test would end for the wrong reason.
        for (int c : accepted) ::close(c);
        ::close(fd);
    }
    /// Takes n connections, each held open unanswered; false when they do not all come within the bound.
    bool Accept(int n, std::chrono::milliseconds bound) {
        const auto until = std::chrono::steady_clock::now() + bound;
        // Counts connections over the object's whole life, not per call: after Accept(3) has
        // succeeded, another Accept(3) returns true at once.
        while (static_cast<int>(accepted.size()) < n) {
            // The time left is worked out anew in each round, so several connections share one
            // bound instead of getting a full bound apiece.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd, POLLIN, 0};
            // A poll that timed out or was interrupted goes back to the top, where the time left
            // decides whether to give up.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            const int c = ::accept(fd, nullptr, nullptr);
            if (c >= 0) accepted.push_back(c);
        }
        return true;
    }
    int fd = -1;
    int port = 0;
    // Owned descriptors, closed by the destructor; the size doubles as the number of connections
    // taken.
    std::vector<int> accepted;
};

class SilentServiceTest : public NetworkUtilTest {
protected:
    void TearDown() override {
        // The limits belong to the client and not to one request, so the defaults are put back
        // before the next test can meet the short time-out.
        services::HttpClient::SetLimits({});
        NetworkUtilTest::TearDown();
    }
};

TEST_F(SilentServiceTest, AHeadRequestToAServiceThatNeverAnswersEndsOnTheClientsTimeOut) {
    SilentServer silent;
    // HeadRequest is given no time-out by its caller, so this limit is what has to end the wait.
    // The upper bound of 5 seconds below leaves ample room for a slow machine.
    services::HttpClient::SetLimits({.timeoutMilliseconds = 400});
    bool called = false;
    std::optional<ResponseHeader::Headers> headers;
    const auto start = std::chrono::steady_clock::now();
    host->StartCoroutine(NetworkUtil::HeadRequest(
        "http://127.0.0.1:" + std::to_string(silent.port) + "/country",
        [&](const auto& h) {
            headers = h;
            called = true;
        },
        "Country->>"));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_FALSE(headers);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(Logged("Country->>Error Msg : Timeout was reached"));
}

TEST(HttpClientQuitTest, CancellingEveryRequestEndsTheWorkersWithoutWaitingForTheirTimeOut) {
    SilentServer silent;
    // Atomic, so that completions arriving on several worker threads at once are counted
    // correctly. No frame is stepped in this test.
    std::atomic<int> completions{0};
    services::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(silent.port) + "/never";
    request.timeoutSeconds = 20;
    for (int i = 0; i < 3; ++i)
        services::HttpClient::Send(request, [&](services::HttpResponse) { ++completions; });
    // The cancel has to meet requests that are connected and waiting. Cancelling before they
    // connect could also end quickly and would prove much less.
    ASSERT_TRUE(silent.Accept(3, std::chrono::seconds(10))) << "the requests never connected";
    const auto start = std::chrono::steady_clock::now();
    // Must come before JoinAll, which would otherwise wait for three requests with 20 seconds
    // each.
    services::HttpClient::CancelAll();
    services::HttpClient::JoinAll();
    const auto waited = std::chrono::steady_clock::now() - start;
    // Far below the requests' own time-out: the quit did not wait for the silent server.
    EXPECT_LT(waited, std::chrono::seconds(5));
    // A cancelled request ends without calling its completion, not even with a failure.
    EXPECT_EQ(completions, 0);

    // A request sent after the cancel runs normally (here: ends on its own short time-out).
    request.timeoutMilliseconds = 200;
    // Filled by the completion and read after JoinAll, so the two accesses do not overlap and the
    // captured locals outlive the worker.
    services::HttpResponse late;
    services::HttpClient::Send(request, [&](services::HttpResponse r) {
        late = std::move(r);
        ++completions;
    });
    services::HttpClient::JoinAll();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(late.ok);
    // A time-out carries the same result text as a refused connection, so this field alone cannot
    // tell the two apart.
    EXPECT_EQ(late.result, "ConnectionError");
}

}  // namespace
