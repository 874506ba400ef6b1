/*
 * Extends the engine fixture with the plug-ins' data folder, switches and start-up, and offers a
 * wait for work that finishes on other threads.
 */
#include "plugins/PluginsTest.h"

#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoAndroid.h"
#include "plugins/foundation/KVAndroidNativeManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/NetworkUtil.h"
#include "services/HttpClient.h"

namespace pluginstest {

namespace {
void ResetPlugins() {
    // The plug-in modules reset with the world (their own reset hooks); these switches are the tests' own.
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    KVUtils::Diagnostics::Debug::SetIsEditor(false);
}
}  // namespace

void PluginsTest::SetUp() {
    EngineTest::SetUp();
    // The qualified call runs this class's version only; a further derived override is reached
    // through RestartGame.
    PluginsTest::OnGameStart();
}

void PluginsTest::OnGameStart() {
    engine::Application::SetDataFolder(m_data.str());
    ResetPlugins();
    KVPlugins::KVAndroidNativeManager::Initilize();
    KVPlugins::DeviceInfoAndroid::Initialize();
}

void PluginsTest::TearDown() {
    // Request threads must have ended before the world they may report to is reset.
    services::HttpClient::JoinAll();
    ResetPlugins();
    EngineTest::TearDown();
}

// Each round runs one frame and sleeps 2 ms of real time, so worker threads can progress; a last
// check follows the final frame.
bool PluginsTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

std::string PluginsTest::pluginsDir() const {
    return m_data.str() + "/windlecote";
}

}  // namespace pluginstest
