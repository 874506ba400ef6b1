/*
 * Gives the backend tests their common ground: each test starts with a KSManager on a game object
 * of its own, set to talk to the fake backend on loopback, and ends with its listeners gone and
 * its HTTP work joined. Events land in the shared list heard while frames run, so a test fires a
 * request, waits with FramesUntil or HeardAtLeast and then reads what was heard.
 */
#include "BackendTest.h"

#include "backend/KSManagerEvents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "services/HttpClient.h"

namespace backendtest {

void BackendTest::SetUp() {
    EngineTest::SetUp();
    auto* go = engine::GameObject::Create("KSManager");
    manager = go->AddComponent<Kestrune::KSManager>();
    manager->app_id = fake.appId();
    manager->secret_key = fake.secretKey();
    Kestrune::KSManager::BASE_URL[0] = fake.host() + "/v1/app";
    // Index 1 is the production base; its address differs from the fake's, so a mix-up of
    // environments shows.
    Kestrune::KSManager::BASE_URL[1] = "http://127.0.0.1:9/v1/app";
    Kestrune::KSManager::http_timeout_seconds = 5.0;
}

void BackendTest::TearDown() {
    EXPECT_EQ(CountLogged(fake.secretKey()), 0) << "the secret key reached the log";
    m_events.UnsubscribeAll();
    services::HttpClient::JoinAll();
    EngineTest::TearDown();
}

bool BackendTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    // The bound is frames and wall time both: on a loaded machine a loopback reply can take longer than the
    // frames alone would wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxFrames) * 5;
    // With the default 3000 the loop gives up once 3000 frames and 15 seconds have both gone by.
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < until; ++i) {
        if (done()) return true;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // loopback I/O, not game time
    }
    return done();
}

void BackendTest::ListenFailure(Kestrune::Events::FailureEvent& event, const std::string& name) {
    m_events.On(event, [this, name](const Kestrune::KSException& e, const std::string& tag) {
        heard.push_back(Heard{name, e, tag});
    });
}

void BackendTest::ListenGlobal() {
    using G = Kestrune::Events::KSManager;
    ListenFailure(G::OnNetworkError, "OnNetworkError");
    ListenFailure(G::OnServerError, "OnServerError");
    ListenFailure(G::OnProfileLockedError, "OnProfileLockedError");
    ListenFailure(G::OnServerMaintenanceError, "OnServerMaintenanceError");
}

}  // namespace backendtest
