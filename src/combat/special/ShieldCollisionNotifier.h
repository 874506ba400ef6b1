/*
 * Declares the state of a single ripple, so a new hit replaces the one before it.
 */
#pragma once
#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
}

/// The ripple a hit leaves on the carrier's shield.
class ShieldCollisionNotifier : public engine::Behaviour {
public:
    static constexpr float m_fMaxHitTime = 3.0f;
    static constexpr float m_fMinHitTime = -3.0f;
    // Units of m_fHitTime per second: at 10 the sweep from -3 to 3 takes 0.6 s.
    float m_fEffectSpeed = 10.0f;
    float m_fEffectInfluence = 2.0f;
    engine::Ref<engine::MeshRenderer> m_shieldRenderer;
    engine::Vector3 m_vHitLoc;
    float m_fHitTime = -3.0f;
    bool m_bIsHit = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
};
