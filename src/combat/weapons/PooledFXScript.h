#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

/// A pooled particle effect: emits while in use; handed back, it stops emitting, lets the live particles
/// fade and frees itself after `m_ForceDeactivateTime`.
class PooledFXScript : public engine::Behaviour {
public:
    float m_ForceDeactivateTime = 2.5f;

    void Awake() override;
    void OnEnable() override;
    void OnPoolReturn();
    void ForceDeactivate();

private:
    struct Emitter {
        engine::Ref<engine::ParticleSystem> system;
        float rate = 0.0f;
    };
    std::vector<Emitter> m_Emitters;
};
