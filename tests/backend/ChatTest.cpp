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
#include "support/Ngircd.h"
#include "support/TempDir.h"

using namespace Kestrune;
using services::standin::FakeBackend;

namespace {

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
    if (!std::filesystem::exists(testsupport::Ngircd::kPath))
        GTEST_SKIP() << "ngircd is not installed (" << testsupport::Ngircd::kPath << ")";
    const std::string password = "pw-Secret-41";  // the server's, which the backend hands out
    testsupport::Ngircd server(password);
    ASSERT_TRUE(server.running()) << "ngircd did not start";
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
