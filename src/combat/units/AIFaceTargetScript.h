#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}
class MockRigidBodyScript;

/// Turns a part (launcher, soldier, gun mount) to face the target, with lead and per-axis masks or a plain
/// look-at; a commando facing a target marked for designation lasers it.
class AIFaceTargetScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_BaseTransformRef;
    engine::Ref<engine::Transform> m_TransformRef;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Rigidbody> m_TargetRigidbody;
    engine::Ref<MockRigidBodyScript> m_TargetMockRigidbody;
    float m_LeadMagnitude = 50.0f;
    bool m_UseReturnPosition = true;
    bool m_LookAtTarget = false;
    bool m_LockOn = false;
    float m_MultX = 1.0f;
    float m_MultY = 0.0f;
    float m_MultZ = 1.0f;
    float m_FaceSpeed = 10.0f;

    void Awake() override;
    void Update() override;
    void OnTargetAcquired(engine::Object* target);
    void OnTargetLost();
};
