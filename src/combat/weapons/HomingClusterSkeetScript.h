#pragma once
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

class ProjectileScript;

/// A seeking sub-munition: leaves in the bomb's direction and picks an enemy ahead of it at random, or else
/// the point its path meets.
class HomingClusterSkeetScript : public engine::Behaviour {
public:
    float m_RandomSpread = 0.1f;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<ProjectileScript> m_Projectile;
    int m_TargetTraceMask = 0;
    int m_TraceMask = 0;
    float AutoLockRange = 30.0f;
    /// Where around its target this sub-munition aims, fixed for the object's life so that the salvo spreads.
    engine::Vector3 offsetVector;

    void Awake() override;
    void OnSpawnedBy(engine::GameObject* bomb);
    void UpdateTargetPos();
};
