#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "BackendTest.h"
#include "backend/chat/ChatEvents.h"
#include "backend/chat/ChatHandler.h"
#include "backend/users/KSUser.h"
#include "support/TempDir.h"

using namespace Kestrune;
using testsupport::FakeBackend;

namespace {

constexpr const char* kNgircd = "/usr/sbin/ngircd";

int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

bool Accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<unsigned short>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

/// A real IRC server on 127.0.0.1 with a throw-away configuration, stopped with the object.
class Ngircd {
public:
    explicit Ngircd(const std::string& password) : port(FreePort()) {
        const auto config = dir.path() / "ngircd.conf";
        std::ofstream(config)
            << "[Global]\nName = irc.hovren.test\nInfo = test\nListen = 127.0.0.1\nPorts = " << port
            << "\nPidFile = " << (dir.path() / "ngircd.pid").string() << "\nPassword = " << password
            << "\nMotdPhrase = test\n[Limits]\nMaxNickLength = 30\n[Options]\nPAM = no\nIdent = "
               "no\nDNS = no\n";
        m_pid = ::fork();
        if (m_pid == 0) {
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(kNgircd, kNgircd, "-n", "-f", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !Accepts(port); ++i)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(10));  // the server's start-up, not game time
    }
    ~Ngircd() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    testsupport::TempDir dir{"ngircd"};
    int port;

private:
    pid_t m_pid = -1;
};

/// Records what the handler is told, and whether it was told on the main thread.
class RecordingHandler : public ChatHandler {
public:
    using ChatHandler::ChatHandler;
    void OnChatMsgReceived(const ChatMessage& m) override {
        Check();
        received.push_back(m);
    }
    void OnServerJoined() override {
        Check();
        ++joins;
    }
    void OnChatMsgSent(const std::string& line) override {
        Check();
        sent.push_back(line);
    }
    void Check() {
        if (std::this_thread::get_id() != mainThread) offMain = true;
    }
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = false;
    int joins = 0;
    std::vector<ChatMessage> received;
    std::vector<std::string> sent;
};

class ChatTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        ListenFailure(Events::Chat::OnChatJoinFailed, "OnChatJoinFailed");
        Listen(Events::Chat::OnChatJoinSuccess, "OnChatJoinSuccess",
               std::function<void(const ChatConnectionInfo&, const std::string&)>(
                   [this](const ChatConnectionInfo& i, const std::string&) { info = i; }));
        fake.AddUser("username", "pilot7");
    }
    ChatConnectionInfo info;
};

TEST_F(ChatTest, AJoinSendsTheNonEmptySessionIdsAndReadsTheGrant) {
    auto me = KSUser::Make("username", "pilot7");
    fake.SetChatServer("127.0.0.1:7000");
    KSManager::JoinChat(me, std::vector<std::string>{"s1", "", "s3"}, "chat");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(heard[0].tag, "chat");
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"sess_id", "s1"}, {"sess_id", "s3"}}));
    EXPECT_EQ(info.server_addr, "127.0.0.1:7000");
    EXPECT_EQ(info.password, "pw-pilot7");
    EXPECT_EQ(info.channels, (std::vector<std::string>{"#10001", "#s1", "#s3"}));

    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}}));

    fake.ReplyOnce("chat/user/username/pilot7/join", {{"status", "ok"}});
    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_FALSE(info.server_addr);
    EXPECT_FALSE(info.username);
    EXPECT_TRUE(info.channels.empty());

    fake.ReplyOnce("chat/user/username/pilot7/join",
                   {{"status", "ok"}, {"connect", {{"auth", {{"username", "u"}}}}}});
    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(heard[3].event, "OnChatJoinFailed");
}

TEST_F(ChatTest, TwoHandlersTalkThroughARealServer) {
    if (!std::filesystem::exists(kNgircd)) GTEST_SKIP() << "ngircd is not installed (" << kNgircd << ")";
    const std::string password = "pw-Secret-41";  // the server's, which the backend hands out
    Ngircd server(password);
    ASSERT_TRUE(Accepts(server.port)) << "ngircd did not start";
    RecordingHandler a(server.address(), "pilot7", password, "", {"#a", "#b", "#a", "##x", "#10001"});
    RecordingHandler b(server.address(), "rival", password, "rivalnick", {"#10001", "##x"});
    EXPECT_EQ(a.channels, (std::vector<std::string>{"#a", "#b", "##x", "#10001"}));
    a.Connect();
    b.Connect();
    ASSERT_TRUE(FramesUntil([&] {
        return a.Channels().size() == 4 && b.Channels().size() == 2 && a.bConnected;
    })) << "the handlers did not join their channels";
    EXPECT_EQ(a.Channels(), (std::set<std::string>{"#a", "#b", "##x", "#10001"}));
    EXPECT_EQ(std::count_if(a.sent.begin(), a.sent.end(),
                            [](const std::string& l) { return l.rfind("JOIN", 0) == 0; }),
              4);
    EXPECT_TRUE(
        FramesUntil([&] { return a.Users().count("pilot7") == 1; }));  // an empty nick uses the user name

    a.PostBroadcastMessage("hello all");
    b.PostSessMessage("##x", "to the session");
    b.PostP2PMessage(services::IrcUser{"pilot7", "", ""}, "psst");
    ASSERT_TRUE(FramesUntil([&] { return b.received.size() >= 1 && a.received.size() >= 2; }));
    EXPECT_EQ(b.received[0].type, ChatMsgType::BROADCAST);
    EXPECT_EQ(b.received[0].message_text, "hello all");
    EXPECT_EQ(b.received[0].sender.nick, "pilot7");
    bool session = false, p2p = false;
    for (const auto& m : a.received) {
        if (m.type == ChatMsgType::SESSION) {
            session = true;
            EXPECT_EQ(m.session_id, "x");
            EXPECT_EQ(m.sender.nick, "rivalnick");
        }
        if (m.type == ChatMsgType::P2P) p2p = m.message_text == "psst";
    }
    EXPECT_TRUE(session);
    EXPECT_TRUE(p2p);

    EXPECT_FALSE(a.PostSessMessage("x", "nobody hears"));
    EXPECT_TRUE(Logged("Channel #x not joined"));

    // The login lines are among the sent ones, the password blanked in every line handed on or logged.
    EXPECT_NE(std::find(a.sent.begin(), a.sent.end(), "PASS "), a.sent.end());
    for (const auto& line : a.sent) EXPECT_EQ(line.find(password), std::string::npos) << line;
    EXPECT_EQ(CountLogged(password), 0);
    EXPECT_FALSE(a.offMain);
    EXPECT_FALSE(b.offMain);
    EXPECT_GE(a.joins, 1);
}

}  // namespace
