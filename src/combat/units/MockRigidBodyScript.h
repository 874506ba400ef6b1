#pragma once
#include "engine/Engine.h"

/// Estimates the velocity of an object moved without physics, for aiming leads and animation.
class MockRigidBodyScript : public engine::Behaviour {
public:
    engine::Vector3 m_LastPos;
    engine::Vector3 m_Velocity;
    float m_VelocityMag = 0.0f;
    float m_RepeatTime = 0.1f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void CalculateVelocity();
    engine::Vector3 GetHeading() const { return m_Velocity.normalized(); }
    engine::Vector3 GetVelocity() const { return m_Velocity; }
    float GetVelocityMag() const { return m_VelocityMag; }

private:
    bool m_Started = false;
};
