#include "OnlineTest.h"
#include "backend/chat/ChatHandler.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_ChatHandler.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_SessionUserInfo.h"
#include "support/LoopbackHttp.h"
#include "support/Ngircd.h"

using namespace KV_Async;
using onlinetest::OnlineTest;
using testsupport::LoopbackHttp;
using testsupport::Ngircd;

namespace {

class PicturesTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        engine::Texture2D source(3, 2);
        const auto png = source.EncodeToPNG();
        fake.SetPicture(std::string(png.begin(), png.end()));
    }
    int Downloads() const { return CountLogged("KV_Async:: WWWLoadData"); }
    std::shared_ptr<KV_WWWRequest> Request(const std::string& url, const std::string& key, int& ok,
                                           int& failed) {
        return KV_WWWRequest::Make(
            url, key, [&ok](const KV_WWWRequest::Loaded& l) { ok += l.texture ? 1 : 0; },
            [&failed](const std::string&) { ++failed; });
    }
};

TEST_F(PicturesTest, ThreeRequestsForOneUserMakeOneDownload) {
    StartLayer();
    std::vector<std::shared_ptr<KV_User>> users;
    for (int i = 0; i < 3; ++i) {
        auto u = std::make_shared<KV_User>();
        u->userName = "rival";
        u->picUrl = fake.host() + "/pictures/rival.png";
        u->LoadPicture(false);
        users.push_back(u);
    }
    ASSERT_TRUE(FramesUntil([&] { return users[0]->pic && users[2]->pic; }));
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(users[0]->pic, users[1]->pic);
    EXPECT_EQ(users[1]->pic, users[2]->pic);
    EXPECT_EQ(users[0]->pic->width(), 3);
    EXPECT_EQ(KV_WWWRequest::GetTexture("rival"), users[0]->pic);

    // Cached: answered at once, no download, no waiting.
    int ok = 0, failed = 0;
    Request("http://127.0.0.1:9/none.png", "rival", ok, failed)->Start();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(KV_WWWRequest::pendingRequestList && !KV_WWWRequest::pendingRequestList->empty());

    KV_WWWRequest::DeleteTexture("rival");
    EXPECT_FALSE(KV_WWWRequest::GetTexture("rival"));
}

TEST_F(PicturesTest, AnOpponentsPictureIsDownloadedOnlyWhenNoUsableOneIsHeld) {
    StartLayer();
    auto Session = [&](const std::string& oppn, const std::string& url,
                       std::shared_ptr<engine::Texture2D> held) {
        auto s = std::make_shared<KV_Session>();
        s->userName = s->from_user = "pilot";
        s->to_user = oppn;
        s->toPicUrl = url;
        s->SetToPic(held);
        s->PopulateSessionUserInfo();
        return s;
    };
    const std::string url = fake.host() + "/pictures/rival.png";

    // A picture of real size is kept; an empty address asks for nothing. Both say what they were given.
    auto kept = Session("rival", url, std::make_shared<engine::Texture2D>(4, 4));
    kept->LoadOppnPicture();
    EXPECT_EQ(CountLogged("LoadOppnPicture " + url), 1);
    auto noAddress = Session("rival", "", nullptr);
    noAddress->LoadOppnPicture();
    EXPECT_TRUE(Logged("LoadOppnPicture "));
    FramesUntil([] { return false; }, 5);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(kept->OppnPic()->width(), 4);

    // A picture of no size is replaced by the download.
    auto empty = Session("rival", url, std::make_shared<engine::Texture2D>());
    empty->LoadOppnPicture();
    ASSERT_TRUE(FramesUntil([&] { return empty->OppnPic() && empty->OppnPic()->width() == 3; }));
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Logged("OnPicSuccess "));
    EXPECT_EQ(empty->OppnInfo()->GetPic(), empty->OppnPic()) << "the side record shows it too";

    // Cached now: taken at once, without a download or its line.
    auto again = Session("rival", url, nullptr);
    again->LoadOppnPicture();
    EXPECT_EQ(again->OppnPic(), KV_WWWRequest::GetTexture("rival"));
    EXPECT_EQ(CountLogged("LoadOppnPicture " + url), 2);

    // A failed download says so and leaves the side without a picture.
    auto lost = Session("ghost", "http://127.0.0.1:9/ghost.png", nullptr);
    lost->LoadOppnPicture();
    ASSERT_TRUE(FramesUntil([&] { return Logged("OnPicFailure "); }));
    EXPECT_FALSE(lost->OppnPic());
}

TEST_F(PicturesTest, AFailedDownloadAnswersEveryWaitingRequest) {
    StartLayer();
    int ok = 0, failed = 0;
    for (int i = 0; i < 3; ++i) Request("http://127.0.0.1:9/gone.png", "lost", ok, failed)->Start();
    ASSERT_TRUE(FramesUntil([&] { return failed == 3; }));
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(KV_WWWRequest::pendingRequestList->empty());
    EXPECT_EQ(Downloads(), 1);

    // A download that is no picture fails them all too, and caches nothing.
    fake.SetPicture("not a picture");
    for (int i = 0; i < 3; ++i) Request(fake.host() + "/pictures/x.png", "text", ok, failed)->Start();
    ASSERT_TRUE(FramesUntil([&] { return failed == 6; }));
    EXPECT_FALSE(KV_WWWRequest::GetTexture("text"));
    EXPECT_TRUE(KV_WWWRequest::pendingRequestList->empty());
}

TEST_F(PicturesTest, AKeyedRequestThatCannotStartIsAnsweredAtOnce) {
    int ok = 0, failed = 0;
    Request(fake.host() + "/pictures/p.png", "nohost", ok, failed)->Start();  // the layer is not started
    Request("", "nourl", ok, failed)->Start();
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(KV_WWWRequest::pendingRequestList->empty());
    // A request without a key is downloaded every time and never cached.
    StartLayer();
    std::string text;
    for (int i = 0; i < 2; ++i)
        KV_WWWRequest::Make(
            fake.host() + "/pictures/p.png", std::shared_ptr<void>(),
            [&](const KV_WWWRequest::Loaded& l) { text += l.texture ? "p" : "t"; }, nullptr)
            ->Start();
    ASSERT_TRUE(FramesUntil([&] { return text.size() == 2; }));
    EXPECT_EQ(text, "pp");
    EXPECT_EQ(Downloads(), 2);
}

class TokenInfoTest : public OnlineTest {};

TEST_F(TokenInfoTest, TheExpiryIsReadAndNeitherTokenNorAddressIsLogged) {
    LoopbackHttp google(R"({"issued_to":"x","expires_in":600})");
    KV_ServerLayer::tokenInfoUrl = google.url("/oauth2/v1/tokeninfo");
    auto& layer = StartLayer();
    std::vector<std::int64_t> seconds;
    On(Layer::OnGetGPAccessTokenExpirySuccessEvent, [&](std::int64_t s, const std::string& tag) {
        seconds.push_back(s);
        EXPECT_EQ(tag, "gp_token_expiry");
    });
    layer.GetGPAccessTokenExpiry("ya29.secret-token");
    ASSERT_TRUE(FramesUntil([&] { return !seconds.empty(); }));
    EXPECT_EQ(seconds, (std::vector<std::int64_t>{600}));
    ASSERT_EQ(google.hits().size(), 1u);
    EXPECT_EQ(google.hits()[0].path, "/oauth2/v1/tokeninfo");
    EXPECT_EQ(google.hits()[0].query, "access_token=ya29.secret-token");
    EXPECT_EQ(CountLogged("ya29.secret-token"), 0);
    EXPECT_EQ(CountLogged("/oauth2/v1/tokeninfo"), 0);
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(TokenInfoTest, AnErrorPageFailsWithTheServerError) {
    LoopbackHttp google("<html>oops</html>", 200);
    KV_ServerLayer::tokenInfoUrl = google.url("/oauth2/v1/tokeninfo");
    auto& layer = StartLayer();
    std::vector<std::string> messages;
    On(Layer::OnFailureEvent,
       [&](const Kestrune::KSException& e, const std::string&) { messages.push_back(e.err_msg); });
    std::vector<int> codes;
    On(Layer::OnGetGPAccessTokenExpiryFailureEvent,
       [&](int code, const std::string& text, const std::string& tag) {
           codes.push_back(code);
           EXPECT_EQ(text, "E_SERVER_ERROR");
           EXPECT_EQ(tag, "mine");
       });
    layer.GetGPAccessTokenExpiry("t", "mine");
    ASSERT_TRUE(FramesUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, (std::vector<int>{-20}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Invalid JSON in output<html>oops</html>"}));
    EXPECT_EQ(Layer::RequestCount(), 0);
}

/// Another chat user on the same server, told on the main thread by the backend client.
class Listener : public Kestrune::ChatHandler {
public:
    using ChatHandler::ChatHandler;
    void OnChatMsgReceived(const Kestrune::ChatMessage& m) override { received.push_back(m.message_text); }
    void OnServerJoined() override { ++joins; }
    void OnChatMsgSent(const std::string&) override {}
    std::vector<std::string> received;
    int joins = 0;
};

class ChatTest : public OnlineTest {};

TEST_F(ChatTest, WithChatOnSignInJoinsTheServerAndABroadcastRoundTrips) {
    ASSERT_EQ(::access(Ngircd::kPath, X_OK), 0)
        << "the package ngircd is not installed (" << Ngircd::kPath << ")";
    Ngircd server(fake.chatPassword());  // the server's password, which the backend hands out
    ASSERT_TRUE(server.running());
    fake.SetChatServer(server.address());
    KV_ServerLayer::bEnableChat = true;
    auto& layer = LoggedIn();
    ASSERT_TRUE(FramesUntil([&] { return layer.ChatHandler() && layer.ChatHandler()->IsConnected(); }));
    const std::string channel = "#" + fake.appId();
    ASSERT_TRUE(FramesUntil([&] { return layer.ChatHandler()->Channels().count(channel) == 1; }));

    Listener other(server.address(), "other", fake.chatPassword(), "other", {channel});
    other.Connect();
    ASSERT_TRUE(FramesUntil([&] { return other.bConnected && other.Channels().count(channel) == 1; }));

    std::vector<std::string> sent;
    On(Layer::OnChatMsgSuccessEvent, [&](const std::string& line, const std::string& tag) {
        if (tag == "SendBroadcastMessage") sent.push_back(line);
    });
    layer.SendBroadcastMessage("hello all");
    ASSERT_TRUE(FramesUntil([&] { return !other.received.empty(); }));
    EXPECT_EQ(other.received, (std::vector<std::string>{"hello all"}));
    ASSERT_TRUE(FramesUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(Layer::RequestCount(), 0);  // the send closed once; protocol lines closed nothing

    std::vector<std::pair<std::string, std::string>> got;
    On(Layer::OnChatMessageReceivedEvent,
       [&](const std::string& nick, const std::string& text) { got.emplace_back(nick, text); });
    other.PostBroadcastMessage("hi back");
    ASSERT_TRUE(FramesUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0], (std::pair<std::string, std::string>{"other", "hi back"}));

    // A channel the client is not in: nothing is sent or counted.
    layer.SendGroupMessage("s77", "anyone?");
    EXPECT_EQ(Layer::RequestCount(), 0);
    layer.SendP2PMessage("pilot", "me?");  // to oneself: nothing
    EXPECT_EQ(Layer::RequestCount(), 0);
    EXPECT_EQ(CountLogged(fake.chatPassword()), 0);
}

TEST_F(ChatTest, WithChatOffNothingIsSent) {
    auto& layer = LoggedIn();
    auto paths = Paths();
    for (const auto& p : paths) EXPECT_EQ(p.find("chat/"), std::string::npos) << p;
    layer.SendBroadcastMessage("hello");
    layer.JoinChatServer();
    Settle();
    EXPECT_EQ(fake.count(), paths.size());
    EXPECT_FALSE(layer.ChatHandler());
}

}  // namespace
