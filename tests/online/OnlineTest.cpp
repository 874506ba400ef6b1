/*
 * Prepares the online tests: it points the backend client at the fake server, supplies fixed
 * device data, and offers helpers that start the layer, log a user in and run frames until
 * requests are answered. StartLayer() and LoggedIn() build on FramesUntil() and Settle(), because
 * replies arrive on real time while the game advances by frames.
 */
#include "OnlineTest.h"

#include <chrono>
#include <thread>

#include "backend/KSManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "services/HttpClient.h"

namespace onlinetest {

namespace {
class TestDevice : public KVPlugins::DeviceInformation {
public:
    std::optional<std::string> GetDeviceUniqueIdentifier() override { return "device-1234"; }
    std::optional<std::string> GetBuildVersion() override { return "1.2.3"; }
    std::optional<std::string> GetAdvertiserId() override { return "ad"; }
    std::optional<std::string> GetBundleIdentifier() override { return "com.hovren.game"; }
};
}  // namespace

void OnlineTest::SetUp() {
    EngineTest::SetUp();
    engine::Application::SetIsDebugBuild(true);
    KVPlugins::DeviceInformation::ResetCache();
    // The cache is cleared first so that values from an earlier test cannot hide this device.
    KVPlugins::DeviceInfoManager::Initialize(std::make_shared<TestDevice>());
    PluginsManager::gameId = "hovren-android";
    KV_Async::KV_ServerLayer::appId = fake.appId();
    KV_Async::KV_ServerLayer::secretKey = fake.secretKey();
    KV_Async::KV_ServerLayer::bUseRunningLeagues_KV = false;
    Kestrune::KSManager::LoadSettings();
    // Set after LoadSettings, so nothing it loads can replace the fake's address.
    Kestrune::KSManager::BASE_URL[0] = fake.host() + "/v1/app";
    Kestrune::KSManager::BASE_URL[1] = "http://127.0.0.1:9/v1/app";
    Kestrune::KSManager::http_timeout_seconds = 5.0;
    engine::PlayerPrefs::DeleteAll();
}

void OnlineTest::TearDown() {
    EXPECT_EQ(CountLogged(fake.secretKey()), 0) << "the secret key reached the log";
    // Handlers may capture locals of the finished test by reference, so they are dropped before
    // waiting for requests still running.
    m_events.UnsubscribeAll();
    services::HttpClient::JoinAll();
    PluginsManager::gameId.clear();
    EngineTest::TearDown();
}

// Tests the condition before each frame and once more at the end, so a zero limit still checks
// once. The sleep gives HTTP threads real time to work.
bool OnlineTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

OnlineTest::Layer& OnlineTest::StartLayer() {
    Layer::Init();
    // An instance alone is not enough; a positive server time shows that the start has been
    // answered.
    EXPECT_TRUE(FramesUntil([] { return Layer::Instance() && Layer::currentTimeInSeconds > 0; }));
    Settle();
    return *Layer::Instance();
}

OnlineTest::Layer& OnlineTest::LoggedIn(const std::string& user) {
    // Adds the user only if missing, so a test may register it beforehand with its own fields.
    if (!fake.FindUser("username", user)) fake.AddUser("username", user, {{"first_name", "Pia"}});
    auto& layer = StartLayer();
    layer.Login(user, Layer::KV_Login_Type::UserName, "login");
    EXPECT_TRUE(FramesUntil([&] { return layer.IsUserLoggedIn(); }));
    Settle();
    return layer;
}

void OnlineTest::Settle() {
    Frames(1);  // an upload asked for outside a frame goes out at the next frame's end
    // Gives up quietly after 1000 frames; the caller's own checks have to notice an unanswered
    // request.
    FramesUntil([] { return services::HttpClient::Unanswered() == 0 && Layer::RequestCount() == 0; }, 1000);
    Frames(2);
}

std::vector<std::string> OnlineTest::Paths() const {
    std::vector<std::string> out;
    for (const auto& r : fake.requests()) out.push_back(r.method + " " + r.path);
    return out;
}

std::vector<std::string> OnlineTest::Field(const services::standin::FakeBackend::Request& r,
                                           const std::string& name) {
    return r.Values(name);
}

}  // namespace onlinetest
