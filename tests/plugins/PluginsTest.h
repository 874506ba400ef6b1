#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace pluginstest {

/// A fresh engine with the plug-ins' static state reset, a private data folder, and the phone bridge
/// and device information installed over the desktop stand-in.
class PluginsTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// The private data folder and the phone's stand-ins, as the game finds them on every start.
    void OnGameStart() override;

    /// Runs frames until `done` holds (bounded; the wait is for loopback I/O, not for time to pass).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000);
    std::string dataDir() const { return m_data.str(); }
    /// The plug-ins' data folder ("<data>/windlecote").
    std::string pluginsDir() const;

private:
    testsupport::TempDir m_data{"plugins"};
};

}  // namespace pluginstest
