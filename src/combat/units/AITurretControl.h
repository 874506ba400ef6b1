#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}
class MockRigidBodyScript;

/// Turns a turret towards its target and raises its gun, leading a moving target by the shell's flight.
class AITurretControl : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_TurretRoot;
    engine::Ref<engine::Transform> m_MainGunRoot;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Rigidbody> m_TargetRigidbody;
    engine::Ref<MockRigidBodyScript> m_TargetMockRigidbody;
    float m_ShellVelocityMetersPerSec = 800.0f;
    bool m_UseReturnPosition = true;
    float m_TurretRotationSpeedDegreesPerSec = 35.0f;
    float max_elevation = 0.0f;
    float max_gun_depression = 0.0f;

    void OnTargetAcquired(engine::Object* target);
    void OnTargetLost();
    void Update() override;
    /// The point aimed at: the target's position plus the lead.
    engine::Vector3 AimPoint() const;

private:
    // The target's movers, looked up once for each target rather than every frame.
    mutable engine::Ref<engine::Transform> m_LeadFor;
    mutable engine::Ref<engine::Rigidbody> m_LeadBody;
    mutable engine::Ref<MockRigidBodyScript> m_LeadMock;
};
