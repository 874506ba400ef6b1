#include <algorithm>
#include <set>

#include "OnlineTest.h"
#include "backend/KSManager.h"
#include "backend/KSManagerEvents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "online/KV_ServerLayer.h"

using KV_Async::KV_ServerLayer;
using onlinetest::OnlineTest;

namespace {

class CoreTest : public OnlineTest {
protected:
    int ClockRequests() const {
        auto paths = Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "GET timer/current_time"));
    }
};

TEST_F(CoreTest, SettingsAreMadeOnceWithOneManagerConfiguredFromThem) {
    KV_ServerLayer::Init();
    auto* first = KV_ServerLayer::Instance();
    auto* manager = KV_ServerLayer::kestruneManager.get();
    KV_ServerLayer::Init();
    ASSERT_TRUE(first);
    EXPECT_EQ(KV_ServerLayer::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Kestrune::KSManager>().size(), 1u);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->app_id, fake.appId());
    EXPECT_EQ(manager->secret_key, fake.secretKey());
    EXPECT_EQ(manager->notification_poll_interval, 120);  // the manager's own 30 and 100 are replaced
    EXPECT_EQ(manager->notification_msg_limit, 50);
    EXPECT_EQ(manager->env, Kestrune::ENVIRONMENT::SANDBOX);
    EXPECT_TRUE(manager->debug_output);
    EXPECT_EQ(KV_ServerLayer::deviceID, "device-1234");
    EXPECT_EQ(KV_ServerLayer::gameID, "hovren-android");
    EXPECT_EQ(KV_ServerLayer::version, "1.2.3");

    KV_ServerLayer::bSandbox = false;
    KV_ServerLayer::runningLeagueUrl_KV_Live = "http://127.0.0.1:1/live";
    KV_ServerLayer::CreateKSManager();
    EXPECT_EQ(engine::FindObjectsOfType<Kestrune::KSManager>().size(), 1u);
    EXPECT_EQ(manager->env, Kestrune::ENVIRONMENT::PRODUCTION);
    EXPECT_FALSE(manager->debug_output);
    EXPECT_EQ(KV_ServerLayer::RunningLeaguesUrl_KV(), "http://127.0.0.1:1/live");
}

TEST_F(CoreTest, SwitchedOffTheLayerReportsItAndMakesNoManager) {
    KV_ServerLayer::bEnabled = false;
    Listen(Layer::OnAsyncFailedEvent, "failed");
    Layer::Init();
    Frames(3);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"failed"}));
    EXPECT_TRUE(engine::FindObjectsOfType<Kestrune::KSManager>().empty());
    EXPECT_TRUE(KV_ServerLayer::deviceID.empty());
    EXPECT_EQ(fake.count(), 0u);
}

TEST_F(CoreTest, TheFirstClockReplyStartsTheLayerAndALaterInitAnswersAtOnce) {
    fake.SetClock(1700000000);
    std::vector<double> started;
    On(Layer::OnAsyncSuccessEvent, [&](double t, const std::string&) { started.push_back(t); });
    Layer::Init();
    EXPECT_TRUE(started.empty());  // only created: the clock request follows on its first frame
    ASSERT_TRUE(FramesUntil([&] { return !started.empty(); }));
    EXPECT_EQ(started, (std::vector<double>{1700000000.0}));
    EXPECT_EQ(Layer::Instance()->TimeInSeconds(), 1700000000);
    EXPECT_TRUE(Logged("OnCurrentTimeRequestSuccessEvent 1700000000 2023-11-14 22:13:20 tag "));
    EXPECT_TRUE(Logged("currentDateTime 2023-11-14 22:13:20"));
    Settle();

    Layer::Init();  // started and the clock known: answered at once, without a request
    EXPECT_EQ(started.size(), 2u);
    Settle();
    EXPECT_EQ(ClockRequests(), 1);
}

TEST_F(CoreTest, ASceneLoadedInTheFrameOfTheFirstInitKeepsTheLayer) {
    // The game state starts the layer and loads its first scene in one frame.
    WriteContent("scenes/Elsewhere.json", R"({"objects":[]})");
    std::vector<double> started;
    On(Layer::OnAsyncSuccessEvent, [&](double t, const std::string&) { started.push_back(t); });
    Layer::Init();
    engine::SceneManager::LoadScene("Elsewhere");
    ASSERT_TRUE(FramesUntil([&] { return !started.empty(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Elsewhere");
    EXPECT_TRUE(Layer::Instance());
    EXPECT_EQ(ClockRequests(), 1);
}

TEST_F(CoreTest, TheClockMovesOnlyAfterMoreThanThreeTenthsBySeconds) {
    fake.SetClock(5000);
    auto& layer = StartLayer();
    Frames(1, 0.5);  // an advance: the next one counts from here
    const double start = Layer::currentTimeInSeconds;
    // Steps whose sums stay clear of 0.3 s: the engine's clock is a float, and how far it has run before
    // this point depends on how soon the loopback reply came, so a sum of exactly 0.3 s lands on either side.
    Frames(7, 0.04);  // 0.28 s: not yet
    EXPECT_EQ(Layer::currentTimeInSeconds, start);
    Frames(1, 0.04);  // 0.32 s in all: the whole time passed at once
    EXPECT_NEAR(Layer::currentTimeInSeconds - start, 0.32, 1e-3);
    const double second = Layer::currentTimeInSeconds;
    Frames(1, 2.0);  // one long frame
    EXPECT_NEAR(Layer::currentTimeInSeconds - second, 2.0, 1e-3);
    EXPECT_GE(layer.TimeInSeconds(), 5002);
}

TEST_F(CoreTest, TheIndicatorOpensAndClosesOnceAndSyncRequestsAreNotCounted) {
    Listen(Layer::OnStartIndicatorEvent, "start");
    Listen(Layer::OnStopIndicatorEvent, "stop");
    auto& layer = StartLayer();
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(Layer::RequestCount(), 0);

    // A periodic resynchronisation goes out without the gate; its reply must not close anything.
    layer.GetCurrentTime("sync");
    EXPECT_EQ(Layer::RequestCount(), 0);
    Settle();
    EXPECT_EQ(ClockRequests(), 2);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"start", "stop"}));

    // A second open request raises nothing; the stop comes once, when the last one is answered.
    heard.clear();
    layer.GetCurrentTime("a");
    layer.GetCurrentTime("b");
    EXPECT_EQ(Layer::RequestCount(), 2);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"start"}));
    Settle();
    EXPECT_EQ(HeardCount("stop"), 1);
    EXPECT_EQ(heard.back().event, "stop");

    // A global error for a request nobody counted leaves the count alone.
    heard.clear();
    layer.GetCurrentTime("c");
    Kestrune::Events::KSManager::OnServerError.Raise(Kestrune::KSException::ServerError("x"), "uncounted");
    EXPECT_EQ(Layer::RequestCount(), 1);
    Settle();
    EXPECT_EQ(Layer::RequestCount(), 0);

    heard.clear();
    Layer::SetDisableIndicatorEvent(true);
    layer.GetCurrentTime("d");
    EXPECT_EQ(Layer::RequestCount(), 1);
    Settle();
    EXPECT_TRUE(heard.empty());
}

TEST_F(CoreTest, WithoutNetworkTheGateRefusesWithTheCallersTag) {
    auto& layer = StartLayer();
    Listen(Layer::OnNetworkFailureEvent, "network");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const auto before = fake.count();
    EXPECT_FALSE(layer.InitialCheck("mine"));
    layer.GetCurrentTime("clock");
    EXPECT_EQ(Layer::RequestCount(), 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].tag, "mine");
    EXPECT_EQ(heard[1].tag, "clock");
    Frames(3);
    EXPECT_EQ(fake.count(), before);
}

TEST_F(CoreTest, OnlyAPauseOfTenSecondsOrMoreWhileLoggedInResyncs) {
    auto& layer = StartLayer();
    (void)layer;
    auto& world = engine::World::Get();
    world.SendApplicationPause(true);
    Frames(1, 11.0);
    world.SendApplicationPause(false);  // not logged in: nothing
    Settle();
    EXPECT_EQ(ClockRequests(), 1);

    Layer::bIsLoggedIn = true;
    world.SendApplicationPause(true);
    Frames(1, 9.5);
    world.SendApplicationPause(false);
    Settle();
    EXPECT_EQ(ClockRequests(), 1);

    // Losing focus and then the pause notification count as one pause.
    world.SendApplicationFocus(false);
    Frames(1, 6.0);
    world.SendApplicationPause(true);
    Frames(1, 6.0);
    world.SendApplicationPause(false);
    Settle();
    EXPECT_EQ(ClockRequests(), 2);
    EXPECT_EQ(fake.last().path, "timer/current_time");
    Layer::bIsLoggedIn = false;
}

TEST_F(CoreTest, UniqueIdsHaveThirtySixCharactersAndOneSeparatorChoice) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto id = Layer::GetUniqueID();
        ASSERT_EQ(id.size(), 36u) << id;
        std::set<char> separators;
        for (std::size_t at : {8u, 13u, 18u, 23u}) separators.insert(id[at]);
        EXPECT_EQ(separators.size(), 1u) << id;
        EXPECT_NE(std::string("_-+:<>.(){}[]").find(*separators.begin()), std::string::npos) << id;
        if (*separators.begin() != '-') {
            EXPECT_EQ(id.find('-'), std::string::npos) << id;
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(CoreTest, TheDisplayNameFollowsTheSetting) {
    using D = KV_ServerLayer::DisplayName;
    struct Case {
        D mode;
        std::string first, expected;
    };
    for (const auto& c : std::vector<Case>{{D::FirstName, "Pia", "Pia"},
                                           {D::FirstName, "Al", "user1"},  // two characters: the user name
                                           {D::FirstName_LastName, "Pia", "Pia Berg"},
                                           {D::Email, "Pia", "pia@example.invalid"},
                                           {D::UserName, "Pia", "user1"}}) {
        KV_ServerLayer::displayName = c.mode;
        EXPECT_EQ(Layer::GetName("user1", c.first, "Berg", "pia@example.invalid"), c.expected);
    }
}

}  // namespace
