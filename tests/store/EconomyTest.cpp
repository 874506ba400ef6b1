/*
 * Puts the process-wide services into a known state before a test and builds a GlobalManager on a
 * frozen clock, so that time moves only when a test advances it. The timer service hangs on the
 * AsyncController singleton: NewTimers replaces it there and Pass drives it from there. Events and
 * Param read back what went out through the recorded native calls.
 */
#include "EconomyTest.h"

#include <fstream>
#include <sstream>

#include "core/foundations/TextHelpers.h"
#include "core/state/GameDataManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "services/AppStore.h"
#include "store/pricing/PricingPlugin.h"

namespace storetest {

using namespace std::chrono;

void EconomyTest::SetUp() {
    PluginsTest::SetUp();
    // The preferences store outlives a test: the cache digests and rule counts of an earlier one would stay.
    engine::PlayerPrefs::DeleteAll();
    services::NativePlugins::Reset();
    services::AppStore::Reset();
    // The clock has to be frozen before NewTimers below, because the timer service is built from
    // the clock's now.
    engine::WallClock::Freeze(sys_days(year(2026) / 12 / 28) + hours(10));
    gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    // The manager gets the address of the fixture's own member, so what a test puts into warehouse
    // is what the manager sees.
    gm->m_dataWarehouse = &warehouse;
    gm->m_gameData = std::make_shared<GameDataManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile->SetCurrentTierIndex(1);
    NewTimers();
}

void EconomyTest::TearDown() {
    // The singleton outlives the fixture, so the timer service is dropped here and does not reach
    // the next test.
    AsyncController::Instance().m_timeManager.reset();
    services::AppStore::Reset();
    PluginsManager::SetGameVariables({});
    engine::WallClock::UseSystem();
    PluginsTest::TearDown();
}

void EconomyTest::NewTimers() {
    auto timers = std::make_shared<TimerManager>(engine::WallClock::Now());
    timers->Init();
    AsyncController::Instance().m_timeManager = timers;
}

void EconomyTest::Pass(seconds s) {
    // The wall clock moves first, because RefreshCurrentTime is handed its new value. Update then
    // runs once, however many seconds were skipped.
    engine::WallClock::Advance(s);
    auto timers = AsyncController::Instance().m_timeManager;
    timers->RefreshCurrentTime(engine::WallClock::Now());
    timers->AdjustTimer();
    timers->Update();
}

std::vector<std::vector<std::string>> EconomyTest::Events(const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (auto& c : services::NativePlugins::Calls("_SendEvent"))
        if (!c.args.empty() && c.args[0] == name) out.push_back(c.args);
    return out;
}

std::string EconomyTest::Param(const std::vector<std::string>& event, int n) {
    // The size check keeps event[1] valid. With "a;b" as the text, n = 1 gives "b", while n = 2 or
    // a negative n gives an empty string.
    if (event.size() < 2) return {};
    const auto parts = TextHelpers::Split(event[1], ';');
    return n >= 0 && n < static_cast<int>(parts.size()) ? parts[n] : std::string();
}

std::string EconomyTest::ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace storetest
