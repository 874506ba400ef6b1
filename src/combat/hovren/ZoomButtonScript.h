#pragma once
#include "audio/GameSoundScript.h"
#include "engine/Engine.h"

/// The zoom button: shown while the current weapon can zoom, with its sounds and disabled overlay.
class ZoomButtonScript : public engine::Behaviour {
public:
    engine::Ref<GameSoundScript> m_ZoomOnSoundRef;
    engine::Ref<GameSoundScript> m_ZoomOffSoundRef;
    engine::Ref<engine::GameObject> m_ZoomDisabled;

    void Awake() override;
    void OnDestroy() override;

    void OnZoomOn();
    void OnZoomOff(bool playSound);
    void OnZoomDisable();
};
