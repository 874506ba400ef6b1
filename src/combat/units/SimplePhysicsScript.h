#pragma once
#include "combat/units/IPhysicsScript.h"
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// Moves a unit by forces and torque on its physics body: drives forward up to the speed limit, brakes
/// without gas, and turns by the steering.
class SimplePhysicsScript : public engine::MonoBehaviour, public IPhysicsScript {
public:
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    bool m_OnGround = true;
    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    engine::Vector3 m_SteerPos;
    float m_MaxSpeed = 7.5f;
    float m_MaxTurnSpeed = 50.0f;
    float m_FollowSpeed = -1.0f;
    float m_Acceleration = 25.0f;
    float m_AngularAccel = 100.0f;
    float m_Braking = 25.0f;
    /// Height held while the body does not use gravity.
    float m_DefaultHeight = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void SetGas(float gas) override { m_Gas = gas; }
    float GetGas() const override { return m_Gas; }
    void SetSteering(float steering) override { m_Steering = steering; }
    void SetSteerPos(const engine::Vector3& position) override { m_SteerPos = position; }
    void SetFollowSpeed(float speed) override { m_FollowSpeed = speed; }
    float GetMaxSpeed() const override { return m_MaxSpeed; }
    float GetMaxOrFollowSpeed() const override;
};
