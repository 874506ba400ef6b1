#pragma once
#include <algorithm>

#include "combat/units/IPhysicsScript.h"
#include "engine/math/Vector3.h"

/// What every physics mover keeps of the AI mover's orders, with the interface's accessors over it.
class PhysicsMoverBase : public IPhysicsScript {
public:
    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    engine::Vector3 m_SteerPos;
    float m_MaxSpeed = 7.5f;
    /// Negative: no unit ahead to follow.
    float m_FollowSpeed = -1.0f;

    void SetGas(float gas) override { m_Gas = gas; }
    float GetGas() const override { return m_Gas; }
    void SetSteering(float steering) override { m_Steering = steering; }
    void SetSteerPos(const engine::Vector3& position) override { m_SteerPos = position; }
    void SetFollowSpeed(float speed) override { m_FollowSpeed = speed; }
    float GetMaxSpeed() const override { return m_MaxSpeed; }
    float GetMaxOrFollowSpeed() const override {
        return m_FollowSpeed >= 0.0f ? std::min(m_FollowSpeed, m_MaxSpeed) : m_MaxSpeed;
    }
};
