#pragma once
#include "engine/Engine.h"

class GameSoundScript;

/// Repeats the radar-jam alert (one particle and a sound) at a fixed interval while enabled.
class RadarJamEffects : public engine::Behaviour {
public:
    /// Interval in seconds; 0 or less switches the effect off.
    float m_LoopTime = 0.0f;
    float curLoopTime = 0.0f;
    bool canPlay = false;
    engine::Ref<GameSoundScript> alertSoundScript;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};
