#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// A spawned object inherits the velocity of the object that spawned it.
class KeepSpawnerVelocityScript : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> m_Rigidbody;

    void Awake() override;
    void OnSpawnedBy(engine::GameObject* spawner);
};
