/*
 * Tests how a request is framed, sent and answered, and the manager and settings it depends on.
 * ProbeRequest, ProbeResponse and Probe form a minimal request of the tests' own: Execute sends
 * it, ProcessResponse hands the reply text to the response, Parse judges it, and RaiseEvent turns
 * the outcome into an event that the fixture records in heard. A test then compares those events,
 * the log and the request the fake saw. Replies need frames to arrive, while the offline error
 * comes inside Execute and is checked without waiting.
 */
#include <cstdint>
#include <cstdlib>

#include "BackendTest.h"
#include "backend/BaseRequest.h"
#include "backend/BaseResponse.h"
#include "backend/KSConfiguration.h"
#include "backend/KSManagerEvents.h"
#include "backend/ReplyMembers.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

using namespace Kestrune;
using services::standin::FakeBackend;

namespace {

/// An event class of the tests' own, raised through the shared mechanism.
class Probe {
public:
    // Static, hence shared by the whole test process: a handler added here stays until someone
    // removes it.
    static inline engine::Event<std::int64_t, const std::string&> OnProbeDone;
    static inline Events::FailureEvent OnProbeFailed;
    static void RaiseEvent(const std::string& name, const Events::EventArgs& args) {
        // Names are matched exactly, case included, against this table; an event missing here
        // cannot be raised by name.
        static const Events::EventSlot table[] = {Events::Slot("OnProbeDone", OnProbeDone),
                                                  Events::Slot("OnProbeFailed", OnProbeFailed)};
        Events::RaiseByName(table, name, args);
    }
};

/// Reads the required integer "timestamp", as the clock reply does.
class ProbeResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
    // The base class parses first, since the lambda reads raw_data. Conclude runs the lambda when
    // the reply is good; a missing or mistyped timestamp makes Integer throw, and the outcome is
    // then OnProbeFailed, with the lambda's own raise not reached.
    void Parse(const std::string& text) override {
        BaseResponse::Parse(text);
        Conclude(&Probe::RaiseEvent, "OnProbeFailed", [&] {
            const auto ts = ReplyMembers::Integer(raw_data, "timestamp");
            Probe::RaiseEvent("OnProbeDone", Events::Args(ts, tag()));
        });
    }
};

class ProbeRequest : public BaseRequest {
public:
    ProbeRequest(REQ_TYPE type, std::string path, std::string a = "", std::string b = "",
                 std::string tag = "t")
        : BaseRequest(type, std::move(path), std::move(tag)), m_a(std::move(a)), m_b(std::move(b)) {}
    // m_a and m_b fill the places {0} and {1}; a path without them, such as the clock's, stays as
    // it is.
    std::string GetURL() override { return FillPath(req_url, {m_a, m_b}); }
    bool ProcessResponse(const std::string& text) override {
        // shared_from_this needs the request to be owned by a shared_ptr already, so build
        // requests with make_shared and not on the stack.
        ProbeResponse(shared_from_this()).Parse(text);
        return true;
    }

private:
    std::string m_a, m_b;
};

std::shared_ptr<ProbeRequest> Clock(const std::string& tag = "t") {
    return std::make_shared<ProbeRequest>(REQ_TYPE::HTTP_GET, "timer/current_time", "", "", tag);
}

class FramingTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        Listen(Probe::OnProbeDone, "OnProbeDone");
        ListenFailure(Probe::OnProbeFailed, "OnProbeFailed");
    }
};

TEST_F(FramingTest, GetSendsSecretKeyFirstThenFormEscapedFieldsAndKeepsTheKeyOutOfTheLog) {
    auto r = Clock();
    r->AddField("q", "a b&c");
    r->AddField("q", "é/=");
    r->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProbeDone"}));
    const auto seen = fake.last();
    EXPECT_EQ(seen.problem, "");
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.accept, "application/json");
    // The form escape writes a space as + and é as its two UTF-8 bytes, %C3%A9. secret_key comes
    // before the fields added, and both values of q stay, in order.
    EXPECT_EQ(seen.rawForm, "secret_key=" + fake.secretKey() + "&q=a+b%26c&q=%C3%A9%2F%3D");
    EXPECT_EQ(seen.target, "/v1/app/" + fake.appId() + "/timer/current_time?" + seen.rawForm);
    EXPECT_TRUE(Logged("Firing url: " + fake.host() + "/v1/app/" + fake.appId() +
                       "/timer/current_time?q=a+b%26c&q=%C3%A9%2F%3D with http method HTTP_GET"));
    EXPECT_TRUE(Logged("www object created.."));
    EXPECT_EQ(CountLogged(fake.secretKey()), 0);
}

TEST_F(FramingTest, AGetWithoutFieldsSendsOnlyTheSecretKey) {
    Clock()->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().rawForm, "secret_key=" + fake.secretKey());
    // With secret_key left out of the log nothing remains of the query, so the question mark goes
    // too.
    EXPECT_TRUE(Logged("Firing url: " + fake.host() + "/v1/app/" + fake.appId() +
                       "/timer/current_time with http method HTTP_GET"));
}

TEST_F(FramingTest, EachPathValueStaysOneSegment) {
    // In a path a space becomes %20, since + stands for itself there, as google+ shows. The
    // escaped slash keeps up/down from splitting into two segments.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ace pilot", "ace%20pilot"}, {"a#b", "a%23b"},   {"x?y=1", "x%3Fy=1"},
        {"up/down", "up%2Fdown"},     {"100%", "100%25"}, {"google+", "google+"},
    };
    for (const auto& [id, escaped] : cases) {
        std::make_shared<ProbeRequest>(REQ_TYPE::HTTP_GET, "profile/{0}/{1}/login", "username", id)
            ->Execute();
        ASSERT_TRUE(HeardAtLeast(1));
        const auto seen = fake.last();
        EXPECT_EQ(seen.path, "profile/username/" + escaped + "/login") << id;
        EXPECT_EQ(seen.segments, (std::vector<std::string>{"profile", "username", id, "login"})) << id;
        heard.clear();
    }
}

TEST_F(FramingTest, PostSendsAFormBodyAndNoQuery) {
    auto r = std::make_shared<ProbeRequest>(REQ_TYPE::HTTP_POST, "timer/current_time");
    r->AddField("name", "a b");
    r->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    const auto seen = fake.last();
    EXPECT_EQ(seen.problem, "");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target.find('?'), std::string::npos);
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.rawForm, "secret_key=" + fake.secretKey() + "&name=a+b");
    EXPECT_TRUE(Logged("with http method HTTP_POST"));
    EXPECT_EQ(CountLogged(fake.secretKey()), 0);
}

struct BadCase {
    FakeBackend::Bad bad;
    std::vector<std::string> events;
    std::int32_t code;
    std::string codeStr;
    std::string message;  // a part of the last event's message
};

TEST_F(FramingTest, EveryBadAnswerEndsInOneFailureAfterTheGlobalEventItCallsFor) {
    using B = FakeBackend::Bad;
    // The global event hangs on the error string and not on the number: 423 with E_PROFILE_LOCKED
    // raises one, 423 in lower case does not. A dropped connection has no reply to parse, so the
    // global error comes alone.
    const std::vector<BadCase> cases = {
        {B::JsonArray, {"OnServerError", "OnProbeFailed"}, -20, "E_SERVER_ERROR", "Invalid JSON in output"},
        {B::EmptyBody, {"OnServerError", "OnProbeFailed"}, -20, "E_SERVER_ERROR", "Invalid JSON in output"},
        {B::NotJson, {"OnServerError", "OnProbeFailed"}, -20, "E_SERVER_ERROR", "Invalid JSON in output"},
        {B::Maintenance, {"OnServerMaintenanceError", "OnProbeFailed"}, 503, "E_MAINTENANCE", "down"},
        {B::ProfileLocked, {"OnProfileLockedError", "OnProbeFailed"}, 423, "E_PROFILE_LOCKED", "locked"},
        {B::LockedLowerCase, {"OnProbeFailed"}, 423, "e_profile_locked", "locked"},
        {B::ErrorEnvelope, {"OnProbeFailed"}, 500, "E_FAKE", "asked to fail"},
        {B::MissingMember, {"OnProbeFailed"}, -20, "E_SERVER_ERROR", "timestamp"},
        {B::MistypedMember, {"OnProbeFailed"}, -20, "E_SERVER_ERROR", "timestamp"},
        {B::Drop, {"OnServerError"}, -20, "E_SERVER_ERROR", "Server error: "},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A tag of its own for each case shows up an event that belongs to an earlier one.
        const std::string tag = "case" + std::to_string(n++);
        fake.AnswerBadly(c.bad);
        Clock(tag)->Execute();
        ASSERT_TRUE(HeardAtLeast(c.events.size())) << tag;
        Frames(3);  // nothing else follows
        EXPECT_EQ(HeardNames(), c.events) << tag;
        for (const auto& h : heard) {
            EXPECT_EQ(h.tag, tag);
            EXPECT_EQ(h.error.err_code, c.code) << tag;
            EXPECT_EQ(h.error.err_str, c.codeStr) << tag;
            EXPECT_NE(h.error.err_msg.find(c.message), std::string::npos) << tag << ": " << h.error.err_msg;
        }
        heard.clear();
    }
}

TEST_F(FramingTest, AFloatingMemberMayBeWrittenWithoutADecimalPoint) {
    const auto whole = nlohmann::json::parse(R"({"a": 100, "b": 2.5, "c": "7"})");
    // 100 has no decimal point and is an integer in JSON, yet reads as 100.0. The other way round
    // 2.5 is no integer, and the text "7" is not converted.
    EXPECT_EQ(ReplyMembers::Floating(whole, "a"), 100.0);
    EXPECT_EQ(ReplyMembers::Floating(whole, "b"), 2.5);
    EXPECT_THROW(ReplyMembers::Floating(whole, "c"), ReplyMemberError);
    EXPECT_EQ(ReplyMembers::Integer(whole, "a"), 100);
    EXPECT_THROW(ReplyMembers::Integer(whole, "b"), ReplyMemberError);
}

TEST_F(FramingTest, AStalledReplyEndsAsATransportErrorAfterTheTimeOut) {
    KSManager::http_timeout_seconds = 0.3;
    fake.AnswerBadly(FakeBackend::Bad::Stall);
    Clock("slow")->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    Frames(3);
    // A time-out has no reply either, so like a dropped connection it raises the global error and
    // no OnProbeFailed.
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"OnServerError"}));
    EXPECT_EQ(heard[0].tag, "slow");
    EXPECT_EQ(heard[0].error.err_msg.rfind("Server error: ", 0), 0u);
    EXPECT_TRUE(Logged("ERR while fetching " + fake.host()));
}

TEST_F(FramingTest, OfflineOnAndroidTheNetworkErrorComesInsideExecuteAndTheSendGoesOn) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Clock("off")->Execute();
    // No frame has run since Execute, so the event must have come from inside it. Being offline
    // does not stop the send: loopback still works and the reply comes as the second event.
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"OnNetworkError"}));
    EXPECT_EQ(heard[0].error.ToString(),
              "KSException(code: -10, err_str: E_NO_NETWORK, err_msg: No network connection available.)");
    EXPECT_EQ(heard[0].tag, "off");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(heard[1].event, "OnProbeDone");

    heard.clear();
    fake.AnswerBadly(FakeBackend::Bad::Drop);
    Clock("off2")->Execute();
    ASSERT_TRUE(HeardAtLeast(2));
    Frames(3);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnNetworkError", "OnServerError"}));
    EXPECT_EQ(heard[1].tag, "off2");
}

TEST_F(FramingTest, AWindowsFamilyPlatformNeverRaisesTheNetworkError) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (auto platform : {KSRuntimePlatform::WIN_PHONE_8_0, KSRuntimePlatform::WIN_STORE_APPS_8_1}) {
        // The check reads the platform at each Execute, so changing it on the running manager is
        // enough.
        manager->runtimePlatform = platform;
        Clock()->Execute();
        ASSERT_TRUE(HeardAtLeast(1));
        EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProbeDone"}));
        heard.clear();
    }
    manager->runtimePlatform = KSRuntimePlatform::IOS;
    Clock()->Execute();
    // Checked without a frame, before the reply can add OnProbeDone; TearDown joins the request
    // still under way.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnNetworkError"}));
}

TEST_F(FramingTest, RawRepliesAreLoggedOnlyWithDebugOutput) {
    Clock()->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_FALSE(Logged("OUTPUT: "));
    manager->debug_output = true;
    Clock()->Execute();
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_TRUE(Logged(R"(OUTPUT: {"status":"ok","timestamp":1000})"));
}

TEST_F(FramingTest, AWrongSecretKeyIsRefusedByThePeer) {
    manager->secret_key = "ffffffffffffffffffffffffffffffff";
    Clock()->Execute();
    ASSERT_TRUE(HeardAtLeast(1));
    // A refusal by the peer is an ordinary error reply, so no global event comes with it.
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"OnProbeFailed"}));
    EXPECT_EQ(heard[0].error.err_str, "E_INVALID_SECRET_KEY");
}

// ---- the event layer ----

TEST_F(FramingTest, RaiseByNameCallsHandlersInOrderAndSurvivesAFailingOne) {
    std::vector<std::string> calls;
    int owner = 0;
    // The owner and the number together name a subscription, and the same pair may be used twice.
    // A handler that throws is logged and the ones after it still run.
    Probe::OnProbeDone.Subscribe(&owner, 1, [&](std::int64_t, const std::string&) {
        calls.push_back("first");
        throw std::runtime_error("boom");
    });
    Probe::OnProbeDone.Subscribe(&owner, 2, [&](std::int64_t v, const std::string& t) {
        calls.push_back("second " + std::to_string(v) + " " + t);
    });
    Probe::OnProbeDone.Subscribe(&owner, 2,
                                 [&](std::int64_t, const std::string&) { calls.push_back("again"); });
    heard.clear();
    Probe::RaiseEvent("OnProbeDone", Events::Args(std::int64_t{7}, std::string("x")));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second 7 x", "again"}));
    EXPECT_TRUE(Logged("RaiseEvent: a handler of OnProbeDone failed: boom"));

    // One unsubscribe removes the latest equal entry only.
    calls.clear();
    // The pair of owner and 2 is in the list twice; the handler that pushes "again" was added
    // later and goes first. One more call is needed below to remove the other.
    Probe::OnProbeDone.Unsubscribe(&owner, 2);
    Probe::OnProbeDone.Unsubscribe(&owner, 1);
    Probe::RaiseEvent("OnProbeDone", Events::Args(std::int64_t{8}, std::string("y")));
    EXPECT_EQ(calls, (std::vector<std::string>{"second 8 y"}));
    // Gone before calls goes out of scope, since the static event would keep a handler that refers
    // to it.
    Probe::OnProbeDone.Unsubscribe(&owner, 2);
    // The fixture's own listener heard the raises with 7 and 8; after this, an empty list proves
    // that it was not called again.
    heard.clear();

    // Unknown, empty and wrongly cased names are logged and call nobody.
    calls.clear();
    for (const char* name : {"NoSuchEvent", "", "onprobedone"}) {
        Probe::RaiseEvent(name, Events::Args(std::int64_t{1}, std::string()));
        EXPECT_TRUE(Logged(std::string("RaiseEvent: raising ") + name));
    }
    EXPECT_EQ(heard.size(), 0u);
    // Arguments that do not fit call nobody either.
    Probe::RaiseEvent("OnProbeDone", Events::Args(std::string("wrong"), std::string()));
    EXPECT_EQ(heard.size(), 0u);
    EXPECT_TRUE(Logged("RaiseEvent: the arguments do not fit OnProbeDone"));
}

// ---- the manager ----

TEST_F(FramingTest, ASecondManagerDestroysItselfAndTheFirstStays) {
    auto* go = engine::GameObject::Create("KSManager2");
    // go dangles once the second manager has destroyed itself with its object, while the Ref turns
    // false and can still be asked.
    engine::Ref<engine::GameObject> secondObject(go);
    go->AddComponent<KSManager>();
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(KSManager::instance(), manager);
    Clock()->Execute();
    EXPECT_TRUE(HeardAtLeast(1));
}

TEST_F(FramingTest, StartRefusesAMissingAppIdFirstThenAMissingSecretKey) {
    manager->app_id.clear();
    manager->secret_key.clear();
    // The manager has had no frame yet, so its Start runs here and sees the emptied values. Both
    // are missing, yet just the app id is reported.
    Frames(1);
    EXPECT_TRUE(Logged("KSManager: app id not set"));
    EXPECT_FALSE(Logged("KSManager: secret key not set"));

    RestartGame();
    // Comes after a restart, because a second manager beside the first would destroy itself. The
    // app id is set this time, so the check gets as far as the key.
    auto* other = engine::GameObject::Create("KSManagerB")->AddComponent<KSManager>();
    other->app_id = "1";
    Frames(1);
    EXPECT_TRUE(Logged("KSManager: secret key not set"));
}

TEST_F(FramingTest, WithoutAManagerNothingIsSentAndTheFailureIsLogged) {
    engine::Object::DestroyImmediate(manager->gameObject());
    Clock("lost")->Execute();
    Frames(3);
    EXPECT_TRUE(heard.empty());
    // The failure shows in the log alone: without a manager no event is raised and the fake
    // receives nothing.
    EXPECT_EQ(fake.count(), 0u);
    EXPECT_TRUE(Logged("BaseRequest: no KSManager to send timer/current_time"));
}

TEST_F(FramingTest, PlatformNames) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "android"},    {1, "amazon"},     {2, "ios"},     {3, "winphone80"},
        {4, "winphone81"}, {5, "winphone81"}, {6, "unknown"}, {42, "unknown"}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(KSManager::platformToString(static_cast<KSRuntimePlatform>(value)), name) << value;
}

TEST_F(FramingTest, BaseUrlsAndTimeOutComeFromTheSettingsFile) {
    RestartGame();  // the settings are read once a run
    WriteContent("Resources/Backend/KSConfiguration.json",
                 R"({"sandboxHost": "http://127.0.0.1:1", "productionHost": "https://127.0.0.2",
                     "appId": "12345", "secretKey": "k", "httpTimeoutSeconds": 2.5})");
    // Overwrites the addresses and the time-out that SetUp assigned, and adds /v1/app to each host
    // from the file.
    KSManager::LoadSettings();
    EXPECT_EQ(KSManager::BASE_URL[0], "http://127.0.0.1:1/v1/app");
    EXPECT_EQ(KSManager::BASE_URL[1], "https://127.0.0.2/v1/app");
    EXPECT_EQ(KSManager::http_timeout_seconds, 2.5);
    const auto config = KSConfiguration::Load();
    EXPECT_EQ(config.appId, "12345");
    EXPECT_EQ(config.secretKey, "k");

    // Unreadable settings keep the defaults and say so once.
    const auto bad = KSConfiguration::Parse("[1, 2");
    // The text breaks off inside an array. The result then holds the defaults, an empty host and
    // 30 seconds among them, instead of an exception.
    EXPECT_EQ(bad.sandboxHost, "");
    EXPECT_EQ(bad.httpTimeoutSeconds, 30.0);
    EXPECT_EQ(CountLogged("KSConfiguration: unreadable settings"), 1);
}

TEST_F(FramingTest, TheEnvironmentsAppIdAndSecretKeyReplaceTheFilesOnlyWhenSet) {
    WriteContent("Resources/Backend/KSConfiguration.json", R"({"appId": "12345", "secretKey": "k"})");
    struct Case {
        const char *id, *key;
        std::string wantId, wantKey;
    };
    // nullptr stands for a variable that is not set. A variable set to the empty text counts the
    // same, so the file's values stay in both cases.
    const Case cases[] = {
        {nullptr, nullptr, "12345", "k"}, {"", "", "12345", "k"}, {"777", "s3", "777", "s3"}};
    for (const auto& c : cases) {
        // Each round sets or removes both variables, because the environment keeps what the round
        // before put there.
        auto set = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set(KSConfiguration::APP_ID_SETTING, c.id);
        set(KSConfiguration::SECRET_KEY_SETTING, c.key);
        const auto config = KSConfiguration::Load();
        EXPECT_EQ(config.appId, c.wantId) << (c.id ? c.id : "unset");
        EXPECT_EQ(config.secretKey, c.wantKey) << (c.key ? c.key : "unset");
    }
    // The environment belongs to the whole process, so values left here would override the
    // settings file in later tests.
    unsetenv(KSConfiguration::APP_ID_SETTING);
    unsetenv(KSConfiguration::SECRET_KEY_SETTING);
}

TEST_F(FramingTest, BaseUrlFollowsTheEnvironment) {
    EXPECT_EQ(KSManager::baseUrl(), fake.host() + "/v1/app");
    manager->env = ENVIRONMENT::PRODUCTION;
    EXPECT_EQ(KSManager::baseUrl(), "http://127.0.0.1:9/v1/app");
    // The request has its address once it is created, without Execute being called, so env must be
    // changed before the request is made. The app id and a slash are appended, ready for the path.
    EXPECT_EQ(Clock()->base_url, "http://127.0.0.1:9/v1/app/" + fake.appId() + "/");
}

}  // namespace
