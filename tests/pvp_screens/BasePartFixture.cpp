/*
 * Implements the recording button and the per-test setup for tests of single base parts. SetUp
 * freezes the clock, then builds a game state, a profile, a timer manager and a screen controller,
 * and publishes the timers through AsyncController, where the button's slider reads them. TearDown
 * undoes the shared state.
 */
#include "BasePartFixture.h"

#include <chrono>

#include "pvp_screens/PlayerPVPUpgradeData.h"

namespace basetest {

void RecordingButton::Update(PlayerPVPUpgradeData* part, bool interactable) {
    calls.push_back(interactable ? "update on" : "update off");
    if (part) lastStatus = part->threatRatingstringRatio();
}

void RecordingButton::Init(const BasePvPUpgradeData* row) {
    calls.push_back("init " + (row ? row->m_key : std::string("none")));
}

void RecordingButton::UpdateSlider(const std::string& key, int total) {
    calls.push_back("slider " + key);
    // An empty key records 0 without asking the timer manager. Otherwise the value is the elapsed
    // share: 150 seconds left of 600 gives 1 - 0.25 = 0.75.
    if (key.empty()) {
        sliderValues.push_back(0.0f);
        return;
    }
    const float left = AsyncController::Instance().m_timeManager->GetTimeRemainingInSeconds(key);
    sliderValues.push_back(1.0f - left / static_cast<float>(total));
}

void BasePartTest::SetUp() {
    EngineTest::SetUp();
    using namespace std::chrono;
    engine::PlayerPrefs::DeleteAll();
    engine::WallClock::SetLocalOffset(minutes(0));
    // The clock is frozen before the timer manager takes its start time from it.
    engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
    gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
    profile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile = profile;
    timers = std::make_shared<TimerManager>(engine::WallClock::Now());
    AsyncController::Instance().m_timeManager = timers;
    screen = engine::GameObject::Create("PlayerBase")->AddComponent<PlayerBaseUIController>();
}

void BasePartTest::TearDown() {
    AsyncController::Instance().m_timeManager.reset();
    // The event is static, so listeners left here would carry over into the next test.
    PVPUpgradeUIButton::SetButtonInteractionEvent.Clear();
    engine::WallClock::UseSystem();
    engine::PlayerPrefs::DeleteAll();
    EngineTest::TearDown();
}

}  // namespace basetest
