#include "audio/AudioController.h"

void AudioController::Awake() {
    if (m_Instance) return;
    m_Instance = this;
    DontDestroyOnLoad(gameObject());
}

engine::Routine AudioController::NotifyVOEventRoutine(MissionVOManager::VOEvent event) {
    auto* manager = MissionVOManager::Get();
    if (!manager) {
        engine::Debug::Log("Scene does not contain Mission VO Manager , Contact - Game Designer");
        co_return;
    }
    const float delay = manager->GetDelay(event);
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (auto* current = MissionVOManager::Get()) current->PlayVOEvent(event);
}

ENGINE_COMPONENT(AudioController) {}
