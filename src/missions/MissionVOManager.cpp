#include "missions/MissionVOManager.h"

const MissionVOManager::VOEntry* MissionVOManager::Entry(VOEvent event) const {
    for (const auto& entry : m_VOEntries)
        if (entry.m_Event == event) return &entry;
    return nullptr;
}

float MissionVOManager::GetDelay(VOEvent event) const {
    const auto* entry = Entry(event);
    return entry ? entry->m_Delay : 0.0f;
}

void MissionVOManager::PlayVOEvent(VOEvent event) {
    const auto* entry = Entry(event);
    if (!entry || !entry->m_Clip || !m_AudioSource) return;
    if (m_AudioSource->isPlaying()) return;
    m_AudioSource->SetClip(entry->m_Clip.get());
    m_AudioSource->Play();
}

ENGINE_COMPONENT(MissionVOManager) {
    type.Field("m_VOEntries", &MissionVOManager::m_VOEntries).Field("m_AudioSource", &MissionVOManager::m_AudioSource);
}
