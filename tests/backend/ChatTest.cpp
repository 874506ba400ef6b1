/*
 * Tests the chat from the join request to the lines on the wire. ChatTest asks the fake backend
 * for a grant and compares the fields sent with the ChatConnectionInfo that comes back; then it
 * lets handlers talk through a real ngircd, and through ScriptedIrcServer where the exact bytes
 * matter. RecordingHandler collects the callbacks while the test runs frames, so a test has to
 * wait with FramesUntil before it reads them. The last test feeds text straight to
 * ChatHandlerIrc::Sanitised and uses no fixture.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "BackendTest.h"
#include "backend/chat/ChatEvents.h"
#include "backend/chat/ChatHandler.h"
#include "backend/users/KSUser.h"
#include "services/ChatHandlerIrc.h"
#include "support/Ngircd.h"
#include "support/TempDir.h"

using namespace Kestrune;
using services::standin::FakeBackend;

namespace {

// Stores what the callbacks bring in plain, unlocked members. That works because they come on the
// thread that runs the frames, which Check verifies on each call.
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
    // Taken when the handler is constructed, so a handler must be built on the thread that runs
    // the frames.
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
    EXPECT_EQ(info.password, fake.chatPassword());
    EXPECT_EQ(info.password.value_or("pilot7").find("pilot7"), std::string::npos) << "not made from the name";
    EXPECT_EQ(info.channels, (std::vector<std::string>{"#10001", "#s1", "#s3"}));

    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}}));

    // An ok reply without a connect member still counts as a join: server and user name stay unset
    // and the channel list is empty.
    fake.ReplyOnce("chat/user/username/pilot7/join", {{"status", "ok"}});
    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_FALSE(info.server_addr);
    EXPECT_FALSE(info.username);
    EXPECT_TRUE(info.channels.empty());

    // A connect member that is there but holds nothing beyond a user name makes the join fail.
    fake.ReplyOnce("chat/user/username/pilot7/join",
                   {{"status", "ok"}, {"connect", {{"auth", {{"username", "u"}}}}}});
    KSManager::JoinChat(me);
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(heard[3].event, "OnChatJoinFailed");
}

TEST_F(ChatTest, TwoHandlersTalkThroughARealServer) {
    // scripts/install-deps installs the server: a missing one is a broken set-up, not a reason to skip.
    ASSERT_TRUE(std::filesystem::exists(testsupport::Ngircd::kPath))
        << "the package ngircd is not installed (" << testsupport::Ngircd::kPath << ")";
    const std::string password = "pw-Secret-41";  // the server's, which the backend hands out
    testsupport::Ngircd server(password);
    ASSERT_TRUE(server.running()) << "ngircd did not start";
    // #a is given twice and kept once at its first place, so five names make four channels.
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
    // The receiver tells the kinds apart by target: #10001 arrives as a broadcast, ##x as a
    // session message with the id x, and a nick as a P2P message.
    b.PostSessMessage("##x", "to the session");
    b.PostP2PMessage(services::IrcUser{"pilot7", "", ""}, "psst");
    ASSERT_TRUE(FramesUntil([&] { return b.received.size() >= 1 && a.received.size() >= 2; }));
    EXPECT_EQ(b.received[0].type, ChatMsgType::BROADCAST);
    EXPECT_EQ(b.received[0].message_text, "hello all");
    EXPECT_EQ(b.received[0].sender.nick, "pilot7");
    // The two messages are looked for by type, since the test does not count on their order.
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

    // A bare id gets a single # in front, so this looks for #x; the channel joined is ##x, and the
    // call returns false.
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

/// A chat server of one connection on loopback that says exactly what a test scripts: it welcomes the
/// client, then sends `script`, and records every line the client sends.
class ScriptedIrcServer {
public:
    explicit ScriptedIrcServer(std::string script) : m_script(std::move(script)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 from the zeroed address lets the system pick a free port, which getsockname reads
        // back into m_port for address().
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 1);
        socklen_t n = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &n);
        m_port = ntohs(a.sin_port);
        // Started last, since Serve reads m_listen and m_script and a test asks for the port as
        // soon as the constructor returns.
        m_thread = std::thread([this] { Serve(); });
    }
    // The shutdown wakes a Serve still waiting in accept when no client ever came. The socket is
    // closed after the join, so the thread cannot be left with a descriptor number already given
    // to something else.
    ~ScriptedIrcServer() {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    // Returns a copy made under the lock, because Serve goes on adding lines while a test looks
    // through them.
    std::vector<std::string> received() const {
        std::lock_guard guard(m_lock);
        return m_received;
    }

private:
    void Serve() {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) return;
        // recv gives up after 50 ms, which lets the loop look at m_stop even when the client is
        // silent.
        timeval tick{0, 50 * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
        const std::string welcome = ":irc.test 001 pilot7 :welcome\r\n" + m_script;
        // send may take just a part, so the rest is sent again from where it stopped. MSG_NOSIGNAL
        // turns a closed connection into an error return instead of a SIGPIPE that would end the
        // test run.
        for (std::size_t sent = 0; sent < welcome.size();) {
            const auto n = ::send(fd, welcome.data() + sent, welcome.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        std::string buffer;
        char chunk[1024];
        while (!m_stop) {
            const auto n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n == 0) break;
            if (n < 0) continue;
            buffer.append(chunk, static_cast<std::size_t>(n));
            // One recv may bring half a line or several; whole lines are moved out and the rest
            // waits in buffer for the next chunk.
            for (auto end = buffer.find("\r\n"); end != std::string::npos; end = buffer.find("\r\n")) {
                std::lock_guard guard(m_lock);
                m_received.push_back(buffer.substr(0, end));
                buffer.erase(0, end + 2);
            }
        }
        ::close(fd);
    }

    std::string m_script;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<std::string> m_received;
    std::thread m_thread;
};

TEST_F(ChatTest, AnOverlongLineIsDroppedAndTheLinesAfterItArriveSanitised) {
    const std::string huge(100 * 1024, 'A');
    ScriptedIrcServer server(
        ":flood!f@h PRIVMSG #10001 :" + huge + "\r\n" + ":rival!r@h PRIVMSG #10001 :after the flood\r\n" +
        // A terminal escape, a bell, bad UTF-8 and a control character in the sender.
        ":ri\x1b]0;x\x07val!r@h PRIVMSG pilot7 :\x1b[31mred\xff\xc3 ok \xc3\xa9\x07\r\n" +
        ":rival!r@h PRIVMSG #10001 :last\r\n");
    RecordingHandler handler(server.address(), "pilot7", "", "", {"#10001"});
    handler.Connect();
    // Four lines are sent and three expected, so the count also shows that the flood was dropped
    // whole and not delivered in pieces.
    ASSERT_TRUE(FramesUntil([&] { return handler.received.size() >= 3; })) << handler.received.size();
    ASSERT_EQ(handler.received.size(), 3u);
    EXPECT_EQ(handler.received[0].message_text, "after the flood");
    EXPECT_EQ(handler.received[0].type, ChatMsgType::BROADCAST);
    // The escape byte goes but the printable rest of its sequence stays. ff and the c3 before a
    // space each become one U+FFFD, while c3 a9 is a proper é.
    EXPECT_EQ(handler.received[1].message_text, "[31mred\xef\xbf\xbd\xef\xbf\xbd ok \xc3\xa9");
    EXPECT_EQ(handler.received[1].sender.nick, "ri]0;xval");
    EXPECT_EQ(handler.received[1].type, ChatMsgType::P2P);
    EXPECT_EQ(handler.received[2].message_text, "last");

    // A line break inside a text sent stays inside its one line: it cannot start a command.
    handler.PostP2PMessage(services::IrcUser{"rival", "", ""}, "hi\r\nQUIT :bye");
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& line : server.received())
            if (line.rfind("PRIVMSG rival", 0) == 0) return true;
        return false;
    }));
    for (const auto& line : server.received()) EXPECT_NE(line.rfind("QUIT", 0), 0u) << line;
    // CR and LF have each turned into a space, hence the two spaces before QUIT.
    EXPECT_EQ(server.received().back(), "PRIVMSG rival :hi  QUIT :bye");
}

TEST(ChatTextTest, OutsideTextIsValidUtf8WithoutControlCharacters) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::string bad = "\xef\xbf\xbd";
    // Each byte that cannot be decoded gives one U+FFFD: the surrogate ed a0 80 gives three, the
    // cut-off e2 82 two. Control characters vanish without a trace. The C1 input is split into
    // pieces because \x9b followed directly by 1 would be read as one longer hex escape.
    const std::vector<Case> cases{
        {"plain", "hello all", "hello all"},
        {"two, three and four bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"a lone continuation byte", "a\x80z", "a" + bad + "z"},
        {"an overlong slash", "\xc0\xaf", bad + bad},
        {"a surrogate", "\xed\xa0\x80", bad + bad + bad},
        {"past U+10FFFF", "\xf4\x90\x80\x80", bad + bad + bad + bad},
        {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"cut short at the end", "ok\xe2\x82", "ok" + bad + bad},
        {"escape, bell, tab, delete", "\x1b[2Jx\x07\ty\x7f", "[2Jxy"},
        {"C1 controls (CSI, NEL) but not U+00A0",
         "a\xc2\x9b"
         "1m\xc2\x85"
         "b\xc2\xa0",
         "a1mb\xc2\xa0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(services::ChatHandlerIrc::Sanitised(c.in), c.out);
    }
}

}  // namespace
