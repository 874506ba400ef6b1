#pragma once
#include "combat/units/IPhysicsScript.h"
#include "engine/Engine.h"

/// A unit mover without physics: after every frame it moves the unit along its forward by the gas it was
/// handed and, for a unit that cannot fly, keeps it on the ground below.
class SimpleTransformScript : public engine::MonoBehaviour, public IPhysicsScript {
public:
    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    engine::Vector3 m_SteerPos;
    float m_MaxSpeed = 7.5f;
    float m_FollowSpeed = -1.0f;
    bool m_CanFly = false;
    /// Steering points are taken at the unit's own height (read by the AI mover).
    bool m_freezeHeight = true;
    /// While set the whole movement step is skipped (a rotor is lifting the unit).
    bool m_isFlightDelayed = false;

    void LateUpdate() override;

    void SetGas(float gas) override { m_Gas = gas; }
    float GetGas() const override { return m_Gas; }
    void SetSteering(float steering) override { m_Steering = steering; }
    void SetSteerPos(const engine::Vector3& position) override { m_SteerPos = position; }
    void SetFollowSpeed(float speed) override { m_FollowSpeed = speed; }
    float GetMaxSpeed() const override { return m_MaxSpeed; }
    float GetMaxOrFollowSpeed() const override;

private:
    void KeepOnGround();
};
