#pragma once
#include "engine/Engine.h"

class HealthScript;

/// Turns a building's death into a collapse: ruined look, an optional falling model, a camera shake, no
/// colliders, and a dust cover pushed towards the camera to hide the change.
class DestructibleBuildingScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_ToppleLODRef;
    engine::Ref<engine::GameObject> m_ToppleBuildingRef;
    float m_InitialFallVelocity = -1.0f;
    float m_RigidbodyMass = 1000.0f;
    bool m_CamProjectCoverEffect = true;
    engine::Ref<engine::GameObject> m_CoverEffectTemplate;
    float m_CameraShakeMagnitude = 0.0f;
    engine::Ref<engine::Transform> m_CameraTransform;
    engine::Ref<HealthScript> m_Health;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnDied(engine::GameObject* killer, bool suicide);
    void ToppleCameraShake();
};
