#pragma once
#include "combat/units/PhysicsMoverBase.h"
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// Moves a unit by forces and torque on its physics body: drives forward up to the speed limit, brakes
/// without gas, and turns by the steering.
class SimplePhysicsScript : public engine::Behaviour, public PhysicsMoverBase {
public:
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    bool m_OnGround = true;
    float m_MaxTurnSpeed = 50.0f;
    float m_Acceleration = 25.0f;
    float m_AngularAccel = 100.0f;
    float m_Braking = 25.0f;
    /// Height held while the body does not use gravity.
    float m_DefaultHeight = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};
