#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace testsupport {

/// A fresh engine per test: world and process state reset, log captured, content folders pointed at a
/// temporary folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The game started anew on the same device: the world and every module's memory start afresh, as a
    /// new run of the process finds them; files on disk stay, and the fixture's start-up runs again.
    void RestartGame();
    /// What the fixture sets up as the game starts (folders, stand-ins of the device); run again by
    /// RestartGame.
    virtual void OnGameStart() {}

    /// Runs `n` frames of `dt` seconds.
    void Frames(int n = 1, double dt = 1.0 / 60.0) { engine::World::Get().RunFrames(n, dt); }
    /// Writes a content file under the temporary content folder ("Resources/X.json", "scenes/S.json").
    void WriteContent(const std::string& relative, const std::string& text);
    /// Log lines captured so far; `Logged(part)` tells whether any line contains `part`.
    /// Worker threads (HTTP, time sources) log too, so the captured lines are read and written under a lock.
    std::vector<std::string> log() const {
        std::lock_guard lock(m_logMutex);
        return m_log;
    }
    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;
    std::string content() const { return m_dir.str(); }

private:
    TempDir m_dir{"engine"};
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
    engine::Debug::Sink m_oldSink;
};

}  // namespace testsupport
