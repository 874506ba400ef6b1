#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// An area explosion that damages what lies within a sphere growing in steps: with N steps the radii are
/// R/N, R/(N-1), ..., R, one victim handled per frame.
class ExplosionScript : public engine::Behaviour {
public:
    bool m_ExplodeOnStart = true;
    float m_ExplosionRadius = 10.0f;
    float m_ExplosionForce = 100.0f;
    int m_ExpandSteps = 0;
    float m_CurrentExpandStep = 1.0f;
    bool m_ShakeCamera = false;
    float m_CameraShakeMagnitude = 0.0f;
    int m_CollideMask = ~0;
    bool _hitTracked = false;
    int index = 0;
    std::vector<engine::Ref<engine::Collider>> victimCollList;
    engine::Ref<engine::Collider> victimColl;

    /// True once the explosion has made its first step: its later hits count no weapon hit.
    bool HitTracked() const { return _hitTracked; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnExplode();

private:
    bool m_StepActive = false;
};
