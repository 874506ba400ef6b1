/*
 * Gives each test a reset engine with its log captured in memory and its content read from a
 * temporary folder. SetUp does not call OnGameStart: a derived fixture runs it itself, and
 * RestartGame runs it again through the virtual call.
 */
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/ProcessRun.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"

namespace testsupport {

void EngineTest::SetUp() {
    // Installed first so that messages from the remaining set-up are captured too.
    m_oldSink = engine::Debug::SetSink([this](engine::LogType, std::string_view m) {
        std::lock_guard lock(m_logMutex);
        m_log.emplace_back(m);
    });
    std::filesystem::create_directories(m_dir.path() / "Resources");
    std::filesystem::create_directories(m_dir.path() / "scenes");
    engine::Resources::SetRoot((m_dir.path() / "Resources").string());
    engine::SceneManager::SetScenesFolder((m_dir.path() / "scenes").string());
    engine::World::Reset();
    engine::ProcessRun::Begin();
    // Flight paths, spreads and voice draws use the engine's stream: one seed a test keeps each run the same.
    engine::Random::InitState(1);
    engine::InputDriver::Reset();
    engine::WallClock::UseSystem();
    engine::MonotonicClock::UseSystem();
}

// Leaves the captured log, the clock choice and the content folders as they are.
void EngineTest::RestartGame() {
    engine::World::Reset();
    engine::ProcessRun::Begin();
    engine::InputDriver::Reset();
    OnGameStart();
}

void EngineTest::TearDown() {
    engine::World::Reset();
    engine::ProcessRun::Begin();
    engine::Resources::Clear();
    // The sink captures this fixture, so the old one must be back before the fixture is destroyed.
    engine::Debug::SetSink(m_oldSink);
}

void EngineTest::WriteContent(const std::string& relative, const std::string& text) {
    auto path = m_dir.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk on return;
    // an existing file is replaced.
    std::ofstream(path) << text;
}

bool EngineTest::Logged(const std::string& part) const {
    return CountLogged(part) > 0;
}

int EngineTest::CountLogged(const std::string& part) const {
    // The mutex is not recursive, which is why Logged calls this without locking first.
    std::lock_guard lock(m_logMutex);
    int n = 0;
    for (auto& l : m_log)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace testsupport
