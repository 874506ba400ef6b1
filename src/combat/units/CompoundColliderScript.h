#pragma once
#include "engine/Engine.h"

/// On a child collider of a unit: passes the hits and contacts it receives on to the unit that owns it.
class CompoundColliderScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_InstigatorRef;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTakeDamage(engine::GameObject* causer);

private:
    engine::GameObject* Owner() const;
};
