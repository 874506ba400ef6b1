#include "pvp_screens/IntelGenerator.h"

#include "online/AsyncController.h"

void IntelGenerator::RegisterTimer(bool overrideExisting) {
    auto timers = AsyncController::Instance().m_timeManager;
    if (!timers) return;
    timers->RegisterTimeEvent(
        kTimerKey, [this] { OnTimer(); }, TimerManager::eUnitType::MINUTES, m_intervalMinutes * m_timeFactor,
        overrideExisting);
}

void IntelGenerator::OnTimer() {
    if (m_isWorking) OnIntelGenerated.Raise(m_amountPerInterval);
}
