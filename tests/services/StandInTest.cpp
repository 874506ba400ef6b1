#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "plugins/services/CryptoUtil.h"
#include "services/standin/FakeBackend.h"
#include "services/standin/LoopbackServer.h"
#include "services/standin/ServicesStandIn.h"
#include "services/standin/WebServices.h"
#include "support/TempDir.h"

namespace standin_test {

using nlohmann::json;
using services::standin::FakeBackend;
using services::standin::LoopbackServer;
using services::standin::ServicesStandIn;
using services::standin::WebServices;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ServicesStandIn::Options OnFreePorts(const testsupport::TempDir& dir) {
    ServicesStandIn::Options o;
    o.dataDir = (dir.path() / "services").string();
    o.backendPort = 0;
    o.webPort = 0;
    return o;
}

/// A TCP connection to 127.0.0.1:`port` from the loopback address `from` (any of 127/8).
int ConnectFrom(const char* from, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// An unreadable credentials file stops the stand-in with a line naming it, and is kept: a new key would lock
// out every game holding the old one. No database is made beside it.
TEST(StandInFolder, AnUnreadableKeyFileStopsTheStandInAndIsKept) {
    for (const std::string text :
         {"{\"appId\": \"10001\", \"secretKey\": ", "", "[]", "{\"appId\": \"10001\"}"}) {
        testsupport::TempDir dir("standin");
        const auto options = OnFreePorts(dir);
        fs::create_directories(options.dataDir);
        const auto file = fs::path(options.dataDir) / ServicesStandIn::kCredentialsFile;
        std::ofstream(file, std::ios::binary) << text;
        try {
            ServicesStandIn standIn(options);
            ADD_FAILURE() << "started with " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(Slurp(file), text);
        EXPECT_FALSE(fs::exists(fs::path(options.dataDir) / FakeBackend::kDatabaseFile)) << text;
    }
}

/// Asks the stand-in's redeem service for the welcome code on device "d" (`ack`: the acknowledgement that
/// closes the claim); what the reply's status or error code says.
std::string RedeemWelcome(const ServicesStandIn& standIn, bool ack) {
    json body = {{"uniqueId", "d"}, {"redeemId", "HOVREN-WELCOME"}};
    if (!ack) body["requestType"] = "reedemReward";
    const auto res =
        httplib::Client(standIn.webUrl()).Post("/kvgamesapi/redeemReward", body.dump(), "application/json");
    if (!res) return "no answer";
    const auto plain = KVPlugins::CryptoUtil::DecryptData(res->body);
    const auto reply = plain ? json::parse(*plain, nullptr, false) : json();
    if (!reply.is_object()) return "unreadable";
    return reply.value("status", "") == "ok" ? "ok" : reply.value("code", "?");
}

// The codes each device redeemed are a store of the folder like its key: a record that does not read stops
// the stand-in with a line naming it and is kept as it stands, so a claim refused once is never granted
// again; a missing record is an empty one.
TEST(StandInFolder, ADamagedRecordOfRedeemedCodesStopsTheStandInAndIsKept) {
    for (const std::string text : {R"({"d": ["HOVREN-WELCOME")", "", "[]", R"({"d": "HOVREN-WELCOME"})",
                                   R"({"d": ["HOVREN-WELCOME", 3]})"}) {
        SCOPED_TRACE(text);
        testsupport::TempDir dir("standin");
        const auto options = OnFreePorts(dir);
        const auto file = fs::path(options.dataDir) / "redeemed.json";
        {
            ServicesStandIn standIn(options);
            ASSERT_EQ(RedeemWelcome(standIn, false), "ok");
            ASSERT_EQ(RedeemWelcome(standIn, true), "ok");
            ASSERT_EQ(RedeemWelcome(standIn, false), "E003");
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        try {
            ServicesStandIn standIn(options);
            ADD_FAILURE() << "started, and the welcome code answers " << RedeemWelcome(standIn, false);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(Slurp(file), text) << "kept as it stands";
        fs::remove(file);
        ServicesStandIn fresh(options);
        EXPECT_EQ(RedeemWelcome(fresh, false), "ok") << "no record: nothing claimed yet";
    }
}

// A key file lost beside a database in use gets a new key, and the stand-in says so where the one running it
// sees it: every game given the old key is refused from then on. A new folder's first key is said nowhere.
TEST(StandInFolder, ANewKeyBesideADatabaseInUseIsSaid) {
    testsupport::TempDir dir("standin");
    const auto options = OnFreePorts(dir);
    const auto keyFile = fs::path(options.dataDir) / ServicesStandIn::kCredentialsFile;
    const std::string said = "was missing beside the database";
    std::string first;
    ::testing::internal::CaptureStderr();
    {
        ServicesStandIn standIn(options);
        first = standIn.secretKey();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find(said), std::string::npos);
    fs::remove(keyFile);
    ::testing::internal::CaptureStderr();
    {
        ServicesStandIn standIn(options);
        EXPECT_NE(standIn.secretKey(), first);
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(keyFile.string() + " " + said), std::string::npos) << printed;
    const std::string log = Slurp(fs::path(options.dataDir) / ServicesStandIn::kLogFile);
    EXPECT_NE(log.find(said), std::string::npos) << log;
    EXPECT_EQ(log.find(first), std::string::npos) << "no key is logged";
}

// The folder holds every player's profile and the key: owner-only whatever the umask.
TEST(StandInFolder, TheFolderAndItsFilesAreOwnerOnlyWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}}) {
        testsupport::TempDir dir("standin");
        const auto options = OnFreePorts(dir);
        const mode_t previous = ::umask(mask);
        {
            ServicesStandIn standIn(options);
            httplib::Client(standIn.backendUrl())
                .Get("/v1/app/" + standIn.appId() + "/timer/current_time?secret_key=" + standIn.secretKey(),
                     {{"Accept", "application/json"}});
            // A redeemed code writes its own file.
            httplib::Client(standIn.webUrl())
                .Post("/kvgamesapi/redeemReward", R"({"uniqueId":"d","redeemId":"HOVREN-WELCOME"})",
                      "application/json");
        }
        ::umask(previous);
        EXPECT_EQ(fs::status(options.dataDir).permissions() & fs::perms::all, fs::perms::owner_all) << mask;
        int files = 0;
        for (const auto& entry : fs::directory_iterator(options.dataDir)) {
            ++files;
            EXPECT_EQ(entry.status().permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << entry.path() << " under umask " << mask;
        }
        EXPECT_GE(files, 4) << "the database, the key, the lock and the log at least";
    }
}

// The request log names the route and the account's number in the store, not the path's values: an e-mail
// identity and raw bytes from an escape stay out of it.
TEST(StandInFolder, TheLogNamesTheRouteAndTheUserNotThePathsValues) {
    testsupport::TempDir dir("standin");
    const auto options = OnFreePorts(dir);
    {
        ServicesStandIn standIn(options);
        standIn.backend().AddUser("username", "first");
        standIn.backend().AddUser("email", "ann@example.test");
        httplib::Client client(standIn.backendUrl());
        const httplib::Headers accept = {{"Accept", "application/json"}};
        const std::string key = "?secret_key=" + standIn.secretKey();
        const std::string app = "/v1/app/" + standIn.appId() + "/";
        client.Get(app + "profile/email/ann%40example.test" + key, accept);
        client.Get(app + "wallet/email/ann%40example.test%00x" + key, accept);
        client.Get(app + "no%00such/path" + key, accept);
        httplib::Client(standIn.webUrl()).Get("/cdn/a%00b");
    }
    const std::string log = Slurp(fs::path(options.dataDir) / ServicesStandIn::kLogFile);
    EXPECT_NE(log.find("backend: GET profile/email/* user 2 200"), std::string::npos) << log;
    EXPECT_NE(log.find("backend: GET wallet/email/* 200"), std::string::npos) << "no such user: no number\n"
                                                                              << log;
    EXPECT_NE(log.find("backend: GET */* 200"), std::string::npos) << log;
    EXPECT_NE(log.find("web: GET /cdn/(no such file) 404"), std::string::npos) << log;
    EXPECT_EQ(log.find("example.test"), std::string::npos) << log;
    EXPECT_EQ(log.find('\0'), std::string::npos);
}

// A game that finds the port taken uses what listens there only once it proves it holds the folder's key,
// and never sends the key to find out.
TEST(StandInKey, AStandInNotStartedHereIsUsedOnlyOnceItProvesItHoldsTheKey) {
    testsupport::TempDir dir("standin");
    const auto options = OnFreePorts(dir);
    ServicesStandIn standIn(options);
    std::string why;
    const auto proven = ServicesStandIn::ProvenCredentials(options.dataDir, standIn.backendUrl(), why);
    ASSERT_TRUE(proven) << why;
    EXPECT_EQ(proven->second, standIn.secretKey());

    // Another process on the port: it answers whatever it is asked, and it records what it was sent.
    std::mutex lock;
    std::vector<std::string> heard;
    LoopbackServer impostor;
    impostor.Get(".*", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard guard(lock);
            heard.push_back(req.target + "\n" + req.body);
        }
        res.set_content(R"({"status":"ok","proof":")" + std::string(64, '0') + "\"}", "application/json");
    });
    impostor.Start();
    EXPECT_FALSE(ServicesStandIn::ProvenCredentials(options.dataDir, impostor.url(), why));
    EXPECT_FALSE(why.empty());
    // Nothing listening: no answer, no key.
    const int closedPort = PortOf(impostor.url());
    impostor.Stop();
    // (The folder is held by the stand-in above: no wait for it to answer there.)
    EXPECT_FALSE(ServicesStandIn::ProvenCredentials(options.dataDir,
                                                    "http://127.0.0.1:" + std::to_string(closedPort), why,
                                                    std::chrono::milliseconds(0)));
    std::lock_guard guard(lock);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].find(standIn.secretKey()), std::string::npos) << heard[0];
    // A proof is the HMAC-SHA256 of "<port>:<challenge>" under the key, made outside our code:
    // printf '%s' '8480:challenge-0123456789' | openssl dgst -sha256 -hmac 'key-0123'
    EXPECT_EQ(FakeBackend::Proof("key-0123", "challenge-0123456789", 8480),
              "b32404af9a908006ce271db60a1f4cfdeb8e833f8f1326dbacc61c42ed1783e4");
    EXPECT_EQ(FakeBackend::Proof("key-0123", "challenge-0123456789", 8481),
              "297e0bbf888cdb09325e8769277bd06e1bb12ddc8e6f596d95dd80dcde8a0ee2");
}

// A process on another port that passes every request on to the folder's own stand-in gets its proof,
// but a proof made for the stand-in's port: the game asking the relay does not take it, and sends no key.
TEST(StandInKey, ARelayToTheFolderStandInProvesNothing) {
    testsupport::TempDir dir("standin");
    const auto options = OnFreePorts(dir);
    ServicesStandIn standIn(options);
    std::mutex lock;
    std::vector<std::string> heard;
    int relayed = 0;
    LoopbackServer relay;
    auto pass = [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard guard(lock);
            heard.push_back(req.target + "\n" + req.body);
        }
        httplib::Client to(standIn.backendUrl());
        to.set_read_timeout(5);
        const auto got = req.method == "GET" ? to.Get(req.target, req.headers)
                                             : to.Post(req.target, req.headers, req.body,
                                                       req.get_header_value("Content-Type").c_str());
        if (!got) return;
        std::lock_guard guard(lock);
        ++relayed;
        res.status = got->status;
        res.set_content(got->body, got->get_header_value("Content-Type").c_str());
    };
    relay.Get(".*", pass);
    relay.Post(".*", pass);
    relay.Start();
    std::string why;
    EXPECT_FALSE(ServicesStandIn::ProvenCredentials(options.dataDir, relay.url(), why));
    EXPECT_NE(why.find("did not prove"), std::string::npos) << why;
    relay.Stop();
    std::lock_guard guard(lock);
    EXPECT_EQ(relayed, 1) << "the stand-in answered the relayed challenge";
    for (const auto& line : heard) EXPECT_EQ(line.find(standIn.secretKey()), std::string::npos) << line;
}

// A game that finds the folder taken by a stand-in still starting waits for its answer, within a bound;
// with no holder, or a holder that never answers, it does not wait past that.
TEST(StandInKey, AGameWaitsForTheStandInHoldingTheFolder) {
    testsupport::TempDir dir("standin");
    const std::string folder = (dir.path() / "services").string();
    services::standin::OwnerOnlyFolder(folder);
    // Named references, not a structured binding: clang 14 cannot capture a binding in a lambda.
    const auto credentials = ServicesStandIn::Credentials(folder, true);
    const std::string &appId = credentials.first, &secret = credentials.second;
    // A port that is free now: the holder listens on it later.
    LoopbackServer probe;
    probe.Start();
    const int port = probe.port();
    probe.Stop();
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    std::string why;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(ServicesStandIn::ProvenCredentials(folder, url, why, std::chrono::seconds(30)));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10)) << "no holder: no wait";

    const int held = services::standin::LockFolder(folder);
    EXPECT_FALSE(ServicesStandIn::ProvenCredentials(folder, url, why, std::chrono::milliseconds(300)));
    EXPECT_NE(why.find("did not answer in time"), std::string::npos) << why;

    std::unique_ptr<FakeBackend> holder;
    std::thread starting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        FakeBackend::Options o;
        o.appId = appId;
        o.secretKey = secret;
        o.port = port;
        holder = std::make_unique<FakeBackend>(o);
    });
    const auto proven = ServicesStandIn::ProvenCredentials(folder, url, why, std::chrono::seconds(30));
    starting.join();
    ::close(held);
    ASSERT_TRUE(proven) << why;
    EXPECT_EQ(proven->second, secret);
}

// The game that started a stand-in keeps it at its end while another game holds the folder's guest lease,
// within its bound; once it is alone it is stopping, and a game that comes then waits for it to go (and
// starts a stand-in of its own) instead of playing against one about to stop.
TEST(StandInGuests, TheStartingGameKeepsTheStandInWhileAGuestPlaysWithinItsBound) {
    testsupport::TempDir dir("standin");
    const auto options = OnFreePorts(dir);
    using Lease = ServicesStandIn::GuestLease;
    using std::chrono::milliseconds;
    auto standIn = std::make_unique<ServicesStandIn>(options);
    auto guest = std::make_unique<Lease>(options.dataDir, milliseconds(0));
    ASSERT_TRUE(guest->held());
    EXPECT_FALSE(guest->holderStopped());
    std::string answered;
    std::thread playing([&] {
        std::this_thread::sleep_for(milliseconds(400));
        answered = RedeemWelcome(*standIn, false);  // the guest still plays against it
        guest.reset();
    });
    int waits = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(standIn->AwaitGuests(std::chrono::seconds(60), [&] { ++waits; }));
    const auto waited = std::chrono::steady_clock::now() - start;
    playing.join();
    EXPECT_GE(waited, milliseconds(400));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(answered, "ok");

    // Alone now and stopping: a game that comes is held off until the stand-in has gone.
    Lease tooLate(options.dataDir, milliseconds(200));
    EXPECT_FALSE(tooLate.held());
    EXPECT_TRUE(tooLate.holderStopped());
    std::thread stopping([&] {
        std::this_thread::sleep_for(milliseconds(300));
        standIn.reset();
    });
    Lease next(options.dataDir, std::chrono::seconds(30));
    stopping.join();
    EXPECT_TRUE(next.held());
    EXPECT_TRUE(next.holderStopped()) << "the game then starts its own";

    // A guest that plays on past the bound: the stand-in stops at the bound.
    ServicesStandIn again(options);
    const auto bounded = std::chrono::steady_clock::now();
    EXPECT_FALSE(again.AwaitGuests(milliseconds(300)));
    EXPECT_GE(std::chrono::steady_clock::now() - bounded, milliseconds(300));
    // No guest at all: no wait.
    ServicesStandIn::Options elsewhere = options;
    elsewhere.dataDir = (dir.path() / "other").string();
    ServicesStandIn alone(elsewhere);
    const auto quick = std::chrono::steady_clock::now();
    EXPECT_TRUE(alone.AwaitGuests(std::chrono::seconds(60), [&] { ++waits; }));
    EXPECT_LT(std::chrono::steady_clock::now() - quick, std::chrono::seconds(5));
    EXPECT_EQ(waits, 1);
}

// The password chat access hands out is the folder's secret, kept beside its key (owner-only), the same
// across restarts, not one made from the user's name; a folder from before it gets one added.
TEST(StandInKey, TheChatPasswordIsASecretOfTheFolder) {
    testsupport::TempDir dir("standin");
    auto options = OnFreePorts(dir);
    std::string first;
    auto join = [&](ServicesStandIn& standIn) {
        standIn.backend().AddUser("username", "pilot7");
        httplib::Client client(standIn.backendUrl());
        client.set_read_timeout(8);
        const auto res = client.Get("/v1/app/" + standIn.appId() +
                                        "/chat/user/username/pilot7/join?secret_key=" + standIn.secretKey(),
                                    {{"Accept", "application/json"}});
        return res ? json::parse(res->body, nullptr, false)["connect"]["auth"].value("password", "")
                   : std::string("no answer");
    };
    {
        ServicesStandIn standIn(options);
        first = join(standIn);
    }
    const json saved = json::parse(Slurp(fs::path(options.dataDir) / ServicesStandIn::kCredentialsFile));
    EXPECT_EQ(saved.value("chatPassword", ""), first);
    EXPECT_GE(first.size(), 32u);
    EXPECT_EQ(first.find("pilot7"), std::string::npos) << first;
    struct stat st {};
    ASSERT_EQ(::stat((fs::path(options.dataDir) / ServicesStandIn::kCredentialsFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        ServicesStandIn again(options);
        EXPECT_EQ(join(again), first) << "kept across a restart";
    }
    const std::string log = Slurp(fs::path(options.dataDir) / ServicesStandIn::kLogFile);
    EXPECT_EQ(log.find(first), std::string::npos) << "never logged";

    testsupport::TempDir older("standin");
    auto before = OnFreePorts(older);
    services::standin::OwnerOnlyFolder(before.dataDir);
    std::ofstream(fs::path(before.dataDir) / ServicesStandIn::kCredentialsFile)
        << R"({"appId": "10001", "secretKey": "kept-key-0123456789"})";
    ServicesStandIn standIn(before);
    EXPECT_EQ(standIn.secretKey(), "kept-key-0123456789");
    const std::string added = join(standIn);
    EXPECT_EQ(json::parse(Slurp(fs::path(before.dataDir) / ServicesStandIn::kCredentialsFile))
                  .value("chatPassword", "?"),
              added);
    EXPECT_NE(added, first) << "each folder its own";
}

// Clients that trickle request heads (one byte now and then, never finishing) hold no worker: a hundred of
// them from one address leave others answered on the backend and on the web port; a head or body not whole
// by the deadline is closed even while its bytes keep coming.
TEST(StandInHostile, TricklingClientsLeaveOthersAnswered) {
    FakeBackend::Options o;
    o.threads = 4;  // few workers: four held connections would stop the backend
    o.requestDeadline = std::chrono::milliseconds(1500);
    FakeBackend backend(o);
    WebServices web{[] {
        WebServices::Options w;
        w.requestDeadline = std::chrono::milliseconds(1500);
        return w;
    }()};
    std::atomic<bool> done{false};
    std::vector<int> loris;
    for (const int port : {PortOf(backend.host()), web.port()})
        for (int i = 0; i < 50; ++i)
            if (const int fd = ConnectFrom("127.0.0.2", port); fd >= 0) loris.push_back(fd);
    ASSERT_EQ(loris.size(), 100u);
    std::thread trickle([&] {
        const std::string head = "GET /v1/app/10001/timer/current_time HTTP/1.1\r\nHost: x\r\nX-Pad: ";
        for (std::size_t at = 0; !done; ++at) {
            for (const int fd : loris) ::send(fd, &head[at % head.size()], 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client backendClient(backend.host()), webClient(web.url());
    for (auto* client : {&backendClient, &webClient}) {
        client->set_connection_timeout(5);
        client->set_read_timeout(8);
    }
    for (int i = 0; i < 3; ++i) {
        const auto time =
            backendClient.Get("/v1/app/10001/timer/current_time?secret_key=" + backend.secretKey(),
                              {{"Accept", "application/json"}});
        ASSERT_TRUE(time) << "backend request " << i << " not answered";
        EXPECT_EQ(json::parse(time->body)["status"], "ok");
        const auto online = webClient.Get("/cdn/kv_internet_check_config.json");
        ASSERT_TRUE(online) << "web request " << i << " not answered";
    }
    // The deadline: each trickling connection was closed although no pause between its bytes was long.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int closed = 0;
    for (const int fd : loris) {
        // Readable: the timeout's status or the end of the connection; nothing comes before either.
        pollfd p{fd, POLLIN, 0};
        closed += ::poll(&p, 1, 2000) == 1;
    }
    done = true;
    trickle.join();
    for (const int fd : loris) ::close(fd);
    EXPECT_EQ(closed, 100) << "a request head not whole by its deadline is closed";
}

// Every player on the machine shares 127.0.0.1: many connections from it, each holding an unfinished head,
// do not keep another one from it out. When the gate is full, the connection whose head has waited longest
// makes room; one whose request is with the library keeps its place.
TEST(StandInHostile, ConnectionsAreNotCountedByAddressAndAFullGateDropsTheOldestUnfinishedHead) {
    const std::string partial = "GET /v1/app/10001/timer/current_time HTTP/1.1\r\nHost: x\r\n";
    auto ask = [](const std::string& url, const std::string& path) {
        httplib::Client client(url);
        client.set_connection_timeout(5);
        client.set_read_timeout(8);
        return client.Get(path, {{"Accept", "application/json"}});
    };
    {
        FakeBackend backend;
        std::vector<int> held;
        for (int i = 0; i < 200; ++i) {
            const int fd = ConnectFrom("127.0.0.1", PortOf(backend.host()));
            ASSERT_GE(fd, 0);
            ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
            held.push_back(fd);
        }
        const auto time =
            ask(backend.host(), "/v1/app/10001/timer/current_time?secret_key=" + backend.secretKey());
        ASSERT_TRUE(time) << "a player beside 200 unfinished heads from its address";
        EXPECT_EQ(json::parse(time->body)["status"], "ok");
        for (const int fd : held) ::close(fd);
    }
    LoopbackServer server;
    server.SetMaxConnections(4);
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("slow", "text/plain");
    });
    server.Get("/fast", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
    });
    server.Start();
    // One request with the library, then three unfinished heads, oldest first.
    std::thread slow([&] {
        const auto res = ask(server.url(), "/slow");
        EXPECT_TRUE(res && res->body == "slow") << "a request with the library keeps its place";
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<int> heads;
    for (int i = 0; i < 3; ++i) {
        heads.push_back(ConnectFrom("127.0.0.1", server.port()));
        ::send(heads.back(), partial.data(), partial.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto fast = ask(server.url(), "/fast");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->body, "fast");
    auto closedNow = [](int fd, int waitMs) {
        pollfd p{fd, POLLIN, 0};
        char byte;
        return ::poll(&p, 1, waitMs) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
    };
    EXPECT_TRUE(closedNow(heads[0], 2000)) << "the oldest unfinished head made room";
    EXPECT_FALSE(closedNow(heads[2], 100)) << "the newest is still waited for";
    slow.join();
    for (const int fd : heads) ::close(fd);
}

// A client that asks and then does not take its reply holds the gate's bytes and the library's worker only
// until the reply deadline: its connection is closed before the reply is whole, while one that reads takes it
// all.
TEST(StandInHostile, AReplyNotTakenInTimeIsCutOff) {
    const std::string big(32u << 20, 'r');
    LoopbackServer server;
    server.SetRequestDeadline(std::chrono::milliseconds(1000));
    server.Get("/big", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "application/octet-stream");
    });
    server.Start();
    auto fetch = [&](std::chrono::milliseconds pause) {
        const int fd = ConnectFrom("127.0.0.1", server.port());
        const std::string request = "GET /big HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(pause);
        std::size_t got = 0;
        std::vector<char> buffer(1 << 16);
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 8000) != 1) break;
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        return got;
    };
    EXPECT_GT(fetch(std::chrono::milliseconds(0)), big.size()) << "a client that reads gets it all";
    EXPECT_LT(fetch(std::chrono::milliseconds(3500)), big.size())
        << "one that stalls past the deadline is cut";
}

// A content file is served only when its resolved path lies inside the content folder: a link out of it is
// not followed, a link within it is.
TEST(StandInHostile, ContentFilesAreServedOnlyFromInsideTheirFolder) {
    testsupport::TempDir dir("standin");
    const auto content = dir.path() / "content";
    fs::create_directories(content / "images");
    std::ofstream(dir.path() / "outside.txt") << "outside";
    std::ofstream(content / "images" / "inside.txt") << "inside";
    fs::create_symlink(dir.path() / "outside.txt", content / "images" / "leak.txt");
    fs::create_symlink("/etc/passwd", content / "images" / "passwd");
    fs::create_symlink(content / "images" / "inside.txt", content / "images" / "alias.txt");
    fs::create_directory_symlink(dir.path(), content / "images" / "up");
    WebServices::Options o;
    o.contentDir = content.string();
    WebServices web(o);
    httplib::Client client(web.url());
    client.set_read_timeout(8);
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"/cdn/images/inside.txt", 200, "inside"},    {"/cdn/images/alias.txt", 200, "inside"},
        {"/cdn/images/leak.txt", 404, nullptr},       {"/cdn/images/passwd", 404, nullptr},
        {"/cdn/images/up/outside.txt", 404, nullptr},
    };
    for (const auto& c : cases) {
        const auto res = client.Get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        if (c.body) {
            EXPECT_EQ(res->body, c.body) << c.path;
        }
        EXPECT_EQ(res->body.find("outside"), std::string::npos) << c.path;
        EXPECT_EQ(res->body.find("root:"), std::string::npos) << c.path;
    }
}

}  // namespace standin_test
