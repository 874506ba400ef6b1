#include "core/state/GameDataManager.h"

GameDataManager::GameDataManager() : m_startTime(engine::Time::time()) {}

void GameDataManager::UpdateTotalTime() {
    const float now = engine::Time::time();
    m_totalTimeplayed += now - m_startTime;
    m_startTime = now;
}
