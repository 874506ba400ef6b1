#pragma once
#include <functional>
#include <utility>

namespace engine {

/// State that lasts as long as the process, apart from any world: what the device and the system hand the
/// game (screen, application settings, stored preferences read into memory, device details). A world reset
/// leaves it alone; a new run of the process starts it afresh. The game begins a run once, by starting;
/// the test harness begins one for every test and again where a test plays the game being started anew.
class ProcessRun {
public:
    /// Puts every registered module back to what a fresh start of the process finds, in the order they
    /// registered.
    static void Begin();
    static void Add(std::function<void()> reset);
};

/// A module's reset for a new run, registered once: held as a function-local static it is added on the
/// module's first use, as a namespace-scope one at start-up.
class ProcessRunHook {
public:
    explicit ProcessRunHook(std::function<void()> reset) { ProcessRun::Add(std::move(reset)); }
    ProcessRunHook(const ProcessRunHook&) = delete;
    ProcessRunHook& operator=(const ProcessRunHook&) = delete;
};

}  // namespace engine
