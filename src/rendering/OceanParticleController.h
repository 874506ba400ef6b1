#pragma once
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "rendering/WaterSimulator.h"

/// Bursts spray when a wave crest passes above it, at most once per spawn delay.
class OceanParticleController : public engine::Behaviour {
public:
    engine::Ref<WaterSimulator> waterSimulator;
    float m_fSpawnDelay = 2.0f;

    void Start() override;
    void Update() override;

    bool emitting() const { return m_bEmit; }

private:
    float m_fTime = 2.0f;
    bool m_bEmit = true;
    engine::Ref<engine::ParticleSystem> m_Particles;
};
