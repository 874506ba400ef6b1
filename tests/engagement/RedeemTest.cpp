/*
 * Redeems codes through ReedemReward against a local HTTP server and checks what is sent, reported
 * and stored. A code that is accepted leads to a second request, the acknowledgement, and a stored
 * flag prevents sending it again. Answers are enciphered with the key set in SetUp, while requests
 * arrive as plain JSON. State per code lives in KVPlayerPref under keys built from the code, so a
 * test that needs a fresh start uses a code not seen before.
 */
#include "ServiceFake.h"
#include "engagement/redeem/ReedemReward.h"
#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/ProjectManager.h"
#include "services/HttpClient.h"

using namespace KVPlugins::ReedemRewardAPI;
using KVPlugins::KVPlayerPref;
using Json = nlohmann::json;

namespace {

// Has no behaviour of its own; it gives KVRuntarManager a live component to be initialised with.
class RedeemHost : public engine::Behaviour {};
ENGINE_COMPONENT(RedeemHost) {}

class RedeemTest : public pluginstest::PluginsTest {
protected:
    // The key must be set before the first queued answer, since Reply enciphers with it, and the
    // address must be written before the host starts.
    void SetUp() override {
        PluginsTest::SetUp();
        KVPlugins::CryptoUtil::SetBuiltInKeyAndIV("0123456789abcdef0123456789abcdef", "abcdef9876543210");
        UseUrl(service.url());
        StartHost();
    }
    // Each game start makes a new host after the base class has done its part, so redemptions work
    // after a restart too.
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        StartHost();
    }
    static void StartHost() {
        KVPlugins::KVRuntarManager::Initialize(
            engine::GameObject::Create("Host")->AddComponent<RedeemHost>());
    }
    // Reachability is set through static calls, so the offline test's setting is undone here
    // before the next test.
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        PluginsTest::TearDown();
    }
    /// The game's settings with `url` for the service; read when the game starts.
    void UseUrl(const std::string& url) {
        // The address is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes.
        WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
                     R"({"platform":1,"gameIdAndroid":"hovren-android","redeemRewardUrl":")" + url + "\"}");
    }
    struct Outcome {
        bool isError = false;
        Error code = Error::None;
        std::string desc;
        std::optional<std::string> data;
    };
    /// One redemption, waited for together with its acknowledgement.
    Outcome Redeem(const std::string& code) {
        // Waiting for the callback alone would return while the acknowledgement is still on its
        // way, so no request may be left unanswered either. The three extra frames give a wrongly
        // repeated callback time to show up in the count.
        std::optional<Outcome> got;
        int calls = 0;
        ReedemReward::Reedem(code, [&](const ReedemRewardData& r) {
            ++calls;
            got = Outcome{r.IsError(), r.ErrorCode(), r.ErrorDesc(), r.DeveloperData()};
        });
        EXPECT_TRUE(FramesUntil([&] { return calls > 0 && services::HttpClient::Unanswered() == 0; }));
        Frames(3);
        EXPECT_EQ(calls, 1);
        // If no callback came, the checks above have already failed, and a default Outcome lets
        // the test go on without reading an empty optional.
        return got.value_or(Outcome{});
    }
    // Parses the body as it arrived; an index beyond the requests received throws.
    Json Request(size_t i) { return Json::parse(service.Requests().at(i)); }

    // Built with the fixture, before SetUp runs, so its address is known there. Each test has its
    // own server and its own list of requests.
    engagementtest::ServiceFake service{"/kvgamesapi/redeemReward"};
};

TEST_F(RedeemTest, ACodeAnsweredOkIsAcknowledgedOnce) {
    // Answers are served in order: the first to the redemption, the second to its acknowledgement.
    // The status is accepted in either case, "OK" or "ok".
    service.Reply({{"status", "OK"}, {"developerData", "{\"premium\":10}"}});
    service.Reply({{"status", "ok"}});
    const auto first = Redeem("SPRING 2026");
    EXPECT_FALSE(first.isError);
    EXPECT_EQ(first.data, "{\"premium\":10}");
    ASSERT_EQ(service.Requests().size(), 2u);
    EXPECT_EQ(Request(0)["requestType"], "reedemReward");
    EXPECT_EQ(Request(0)["redeemId"], "SPRING 2026");  // spaces kept, in the keys too
    // The acknowledgement carries the same code and is told apart by having no requestType.
    EXPECT_FALSE(Request(1).contains("requestType"));
    EXPECT_EQ(Request(1)["redeemId"], "SPRING 2026");
    // Compares only the start, so a charset after the media type is allowed.
    EXPECT_EQ(service.ContentTypes()[0].rfind("application/json", 0), 0u);
    EXPECT_TRUE(KVPlayerPref::GetBool("kv_SPRING 2026_RedeemReward_DidSendAckToServer"));
    EXPECT_EQ(KVPlayerPref::GetString("kv_SPRING 2026_RedeemReward_DeveloperData"), "{\"premium\":10}");

    service.Reply({{"status", "ok"}, {"developerData", "{\"premium\":10}"}});
    EXPECT_FALSE(Redeem("SPRING 2026").isError);
    EXPECT_EQ(service.Requests().size(), 3u);  // no second acknowledgement
}

TEST_F(RedeemTest, AFailedAcknowledgementIsSentAgainNextTime) {
    service.Reply({{"status", "ok"}, {"developerData", "{}"}});
    service.Raw("not enciphered");
    Redeem("CODE1");
    // The default is true, so false can only come from a stored value: the failed acknowledgement
    // was recorded, not just left out.
    EXPECT_FALSE(KVPlayerPref::GetBool("kv_CODE1_RedeemReward_DidSendAckToServer", true));
    service.Reply({{"status", "ok"}, {"developerData", "{}"}});
    service.Reply({{"status", "ok"}});
    Redeem("CODE1");
    // Two redemptions and two acknowledgements; the last request, at index 3, is the repeated
    // acknowledgement.
    ASSERT_EQ(service.Requests().size(), 4u);
    EXPECT_FALSE(Request(3).contains("requestType"));
    EXPECT_TRUE(KVPlayerPref::GetBool("kv_CODE1_RedeemReward_DidSendAckToServer"));
}

TEST_F(RedeemTest, AnAlreadyClaimedCodeIsAnsweredLocallyNextTime) {
    service.Reply({{"status", "error"}, {"code", "E003"}, {"message", "Claimed on 3 March"}});
    auto first = Redeem("GIFT");
    EXPECT_TRUE(first.isError);
    EXPECT_EQ(first.code, Error::E003);
    EXPECT_EQ(first.desc, "Claimed on 3 March");
    ASSERT_EQ(service.Requests().size(), 1u);  // an error is not acknowledged

    // Nothing is queued because no request may go out. The description is now the built-in text,
    // as the server's own message is not used for the local answer.
    auto second = Redeem("GIFT");
    EXPECT_EQ(service.Requests().size(), 1u);
    EXPECT_TRUE(second.isError);
    EXPECT_EQ(second.code, Error::E003);
    EXPECT_EQ(second.desc, "Reward Already Claimed");
}

TEST_F(RedeemTest, ACollectedCodeIsAnsweredLocallyWithoutItsData) {
    // Sets the stored state by hand, as if the code had been redeemed and its reward collected
    // earlier.
    KVPlayerPref::SetBool("kv_OLD_RedeemReward_IsCollected", true);
    KVPlayerPref::SetString("kv_OLD_RedeemReward_DeveloperData", std::string("{\"premium\":1}"));
    auto r = Redeem("OLD");
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_EQ(r.code, Error::E003);
    EXPECT_FALSE(r.data);
    // Either outcome is accepted: the key is gone, or it is there without a value.
    EXPECT_FALSE(KVPlayerPref::HasKey("kv_OLD_RedeemReward_DeveloperData") &&
                 KVPlayerPref::GetString("kv_OLD_RedeemReward_DeveloperData", std::nullopt));
}

TEST_F(RedeemTest, AnErrorWithoutACodeKeepsTheStoredCodeAndTheMessage) {
    service.Reply({{"status", "error"}, {"code", "E002"}});
    auto first = Redeem("ABC");
    EXPECT_EQ(first.code, Error::E002);
    EXPECT_EQ(first.desc, "Entry Not Present In Database");
    // With no code in the answer, the E002 stored by the first attempt is reported again, but the
    // new message replaces the built-in text.
    service.Reply({{"status", "error"}, {"message", "Try later"}});
    auto second = Redeem("ABC");
    EXPECT_EQ(second.code, Error::E002);
    EXPECT_EQ(second.desc, "Try later");
    service.Reply({{"status", "Error"}, {"message", "Try later"}});
    // This code has no stored error to fall back on, so the result is an error with Error::None
    // and the server's message.
    auto fresh = Redeem("NEW");
    EXPECT_TRUE(fresh.isError);
    EXPECT_EQ(fresh.code, Error::None);
    EXPECT_EQ(fresh.desc, "Try later");
}

TEST_F(RedeemTest, BadRepliesLeaveTheAttemptAnErrorAndSendNoAcknowledgement) {
    struct Case {
        const char* name;
        std::string body;
        Error code;
    };
    // Two groups: an empty body, or JSON that lacks a usable status, gives Error::None; a body
    // that cannot be deciphered or parsed, a status of the wrong type or an unknown error code
    // gives E000.
    const Case cases[] = {
        {"empty", "", Error::None},
        {"not enciphered", "{\"status\":\"ok\"}", Error::E000},
        {"not JSON", *KVPlugins::CryptoUtil::EncryptData(std::string("status ok")), Error::E000},
        {"not an object", engagementtest::ServiceFake::Cipher(Json::array({"ok"})), Error::None},
        {"no status", engagementtest::ServiceFake::Cipher({{"developerData", "{}"}}), Error::None},
        {"unknown status", engagementtest::ServiceFake::Cipher({{"status", "pending"}}), Error::None},
        {"unknown code", engagementtest::ServiceFake::Cipher({{"status", "error"}, {"code", "E999"}}),
         Error::E000},
        {"status not text", engagementtest::ServiceFake::Cipher({{"status", 1}}), Error::E000},
    };
    int code = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.Raw(c.body);
        const size_t before = service.Requests().size();
        // Each case gets its own code, BAD0 to BAD7, because an error stored for one case would
        // otherwise colour the next.
        auto r = Redeem("BAD" + std::to_string(code++));
        EXPECT_TRUE(r.isError);
        EXPECT_EQ(r.code, c.code);
        // Exactly one more request means the redemption went out and no acknowledgement followed.
        EXPECT_EQ(service.Requests().size(), before + 1);
    }
}

TEST_F(RedeemTest, WithoutANetworkOrAServiceTheCodeFailsAsANetworkError) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto offline = Redeem("X");
    EXPECT_EQ(offline.code, Error::E000);
    EXPECT_EQ(offline.desc, "Error in Network Connection");
    EXPECT_TRUE(service.Requests().empty());

    UseUrl("http://127.0.0.1:9/kvgamesapi/redeemReward");  // nothing listens there
    // The address is read at game start, so the new one has no effect until the restart.
    RestartGame();
    // Makes sure the next failure comes from the refused connection and not from the offline check
    // tested above.
    ASSERT_EQ(engine::Application::internetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto refused = Redeem("Y");
    EXPECT_EQ(refused.code, Error::E000);
}

}  // namespace
