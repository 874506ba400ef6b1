#pragma once
#include <algorithm>

#include "combat/units/IPhysicsScript.h"
#include "engine/Engine.h"

/// Moves a unit by placing it along its ground-flattened forward and turning it towards the steering point.
class TankPhysicsScript : public engine::MonoBehaviour, public IPhysicsScript {
public:
    float m_MaxSpeed = 7.5f;
    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    float m_FollowSpeed = -1.0f;
    engine::Vector3 m_SteerPos;
    float m_InitialUpdateTimer = 0.0f;
    float m_OnGroundTimer = 0.0f;
    float m_StuckTimer = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void SetGas(float gas) override { m_Gas = gas; }
    float GetGas() const override { return m_Gas; }
    void SetSteering(float steering) override { m_Steering = steering; }
    void SetSteerPos(const engine::Vector3& /*position*/) override {}
    void SetFollowSpeed(float speed) override { m_FollowSpeed = speed; }
    float GetMaxSpeed() const override { return m_MaxSpeed; }
    float GetMaxOrFollowSpeed() const override {
        return m_FollowSpeed >= 0.0f ? std::min(m_FollowSpeed, m_MaxSpeed) : m_MaxSpeed;
    }
};
