#pragma once
#include "engine/Engine.h"
#include "missions/MissionVOManager.h"

/// The persistent audio service (music, voice, weapon and interface channels). The first instance created
/// is the service and is kept across scenes.
class AudioController : public engine::Behaviour {
public:
    static inline engine::Ref<AudioController> m_Instance;
    static AudioController* Instance() { return m_Instance.get(); }

    void Awake() override;

    /// Waits the scene voice-over manager's delay for the event (when above 0), then asks it to play the
    /// event. The caller starts it on its own component, so it stops with that component.
    engine::Routine NotifyVOEventRoutine(MissionVOManager::VOEvent event);
};
