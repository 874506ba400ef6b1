#pragma once
#include "engine/Engine.h"

/// A burning explosion: expands in steps, then keeps hitting its full radius once a second while it burns.
class ExplosionIncendiaryScript : public engine::Behaviour {
public:
    bool m_ExplodeOnStart = true;
    float m_ExplosionRadius = 10.0f;
    float m_ExplosionForce = 100.0f;
    int m_ExpandSteps = 0;
    float m_BurnTime = 2.0f;
    float m_CurrentBurnTime = 0.0f;
    float m_CurrentExpandStep = 1.0f;
    bool m_ShakeCamera = false;
    float m_CameraShakeMagnitude = 0.0f;
    int m_CollideMask = ~0;

    void OnEnable() override;
    void OnExplode();
};
