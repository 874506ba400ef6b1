/*
 * Declares a component that caches its target's transform in Awake and turns towards it in
 * LateUpdate.
 */
#pragma once
#include "engine/Engine.h"

/// Keeps its object facing a target.
class LookAtScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_LookTargetRef;
    // Null when no target is set; the object then keeps its rotation.
    engine::Ref<engine::Transform> m_LookTargetTransform;
    bool m_StartEffect = false;
    float m_Acceleration = 0.0f;
    float m_Timer = 0.0f;
    float m_adjustedTime = 0.0f;
    float m_timeElapsed = 0.0f;
    bool m_DisableCinematic = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
