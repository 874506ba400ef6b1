/*
 * Pairs the effect sources set in content with the live copies made from them, and gives both
 * contact callbacks one shared handler.
 */
#pragma once
#include "engine/Engine.h"

/// A vehicle's active protection: destroys a missile that touches it and shows the interception.
class ActiveProtectionSystem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MissileDetonationFX;
    engine::Ref<engine::GameObject> m_ParticleSystemRef;
    // Optional: while it is unset, DetonationPoint falls back to this object's own position.
    engine::Ref<engine::Transform> DetonationPosition;
    engine::Ref<engine::GameObject> SFX;
    engine::Ref<engine::GameObject> SFX_Instance;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void DestroyIncomingMissile(engine::GameObject* missile);
    void PlayDetonationFX();

private:
    void OnContact(engine::GameObject* other);
    engine::Vector3 DetonationPoint() const;
};
