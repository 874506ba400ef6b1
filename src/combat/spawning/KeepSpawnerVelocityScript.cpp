/*
 * Adds the spawner's current velocity to the object's own, once per OnSpawnedBy call. Awake must
 * have found the body first; without one on both objects nothing changes.
 */
#include "combat/spawning/KeepSpawnerVelocityScript.h"

#include "engine/physics/Rigidbody.h"

void KeepSpawnerVelocityScript::Awake() {
    m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void KeepSpawnerVelocityScript::OnSpawnedBy(engine::GameObject* spawner) {
    if (!spawner || !m_Rigidbody) return;
    if (auto* body = spawner->GetComponent<engine::Rigidbody>())
        m_Rigidbody->SetVelocity(m_Rigidbody->velocity() + body->velocity());
}

ENGINE_COMPONENT(KeepSpawnerVelocityScript) {
    type.Method("OnSpawnedBy", &KeepSpawnerVelocityScript::OnSpawnedBy);
}
