/*
 * Pays out the base's intel income in ticks driven by one persistent countdown. RegisterTimer
 * starts the countdown; when it ends, OnTimerUp works out the amount, raises OnIntelGenerated and
 * registers the next countdown, so a completed tick keeps the chain going. After an absence, the
 * flag IsWakingUp makes the tick first call OnWakeUp, which turns the time since registration into
 * the multiplier m_timefactor. The amount of one tick comes from the economy row that matches the
 * profile's upgrade key.
 */
#include "pvp_screens/IntelGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/persistence/DateTimeText.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameKeys.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"

namespace {

using Global::Profile;

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string IntelGenerator::TimerKey() {
    auto profile = Profile();
    return std::string(kTimerKind) + "|" + (profile ? profile->PlayerKey() : std::string()) + kTimerSuffix;
}

void IntelGenerator::RegisterTimer(bool override) {
    auto timers = AsyncController::Instance().m_timeManager;
    if (!timers) {
        engine::Debug::LogWarning("intel generator: no persistent timers; intel is not generated");
        return;
    }
    // The callback captures this, so the generator has to outlive the registered countdown.
    timers->RegisterTimeEvent(
        TimerKey(), [this] { OnTimerUp(); }, TimerManager::eUnitType::MINUTES, m_timeInterval, override);
}

void IntelGenerator::OnTimerUp() {
    // A tick that stops here delivers nothing and registers no further countdown; the chain then
    // waits for another RegisterTimer call.
    if (!Profile() || OnIntelGenerated.empty() || !m_isWorking) return;
    // Has to come before RegisterTimer(true) below: the catch-up is measured from the registration
    // time of the countdown that just ended, and registering anew replaces it.
    if (IsWakingUp) OnWakeUp();
    const float amount = GetIntelGenerated() * static_cast<float>(m_timefactor);
    OnIntelGenerated.Raise(amount);
    if (auto profile = Profile())
        engine::Debug::Log("intel generator: " + Number(amount) + " intel generated (" +
                           std::to_string(m_timefactor) + " ticks), " + Number(profile->m_uncollectedIntel) +
                           " uncollected");
    RegisterTimer(true);
    // The catch-up multiplier applies to one delivery; the following ticks pay for a single
    // interval again.
    if (m_timefactor > 1) m_timefactor = 1;
    if (engine::PlayerPrefs::GetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 0) == 0)
        engine::PlayerPrefs::SetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 1);
}

void IntelGenerator::OnWakeUp() {
    // Cleared before the checks below, so the catch-up is tried once even when no time can be
    // read; m_timefactor then keeps its value.
    IsWakingUp = false;
    auto timers = AsyncController::Instance().m_timeManager;
    auto current = timers ? timers->Current() : nullptr;
    if (!current) return;
    const auto registered = DateTimeText::Parse(current->m_regTime);
    if (!registered) return;
    const double minutes = std::chrono::duration<double>(timers->CurrentTime - *registered).count() / 60.0;
    // Part ticks are dropped: 7.5 minutes at a one-minute interval give 7 ticks. The clamp lifts
    // 0.4 minutes to 1 tick and cuts 5000 minutes to 1000.
    const double ticks = std::trunc(minutes / static_cast<double>(m_timeInterval));
    m_timefactor = static_cast<int>(std::clamp(ticks, 1.0, static_cast<double>(kMaxCatchUpTicks)));
    engine::Debug::Log("intel generator: catch-up of " + Number(static_cast<float>(minutes)) + " minutes, " +
                       std::to_string(m_timefactor) + " ticks");
}

float IntelGenerator::GetIntelGenerated() const {
    auto profile = Profile();
    if (!profile || !profile->m_economyUpgrade || profile->m_economyUpgrade->m_upgradeKey.empty())
        return 0.0f;
    // The row of the record's key: the record's tier index does not follow the base's tier.
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_dataWarehouse) return 0.0f;
    auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
    if (!row) return 0.0f;
    // Divides the hourly rate by the ticks in an hour: with a one-minute interval a rate of 120
    // gives 120 / 60 = 2 per tick. m_timeInterval must not be zero.
    return row->m_rateOfIntelGeneration / (60.0f / m_timeInterval);
}
