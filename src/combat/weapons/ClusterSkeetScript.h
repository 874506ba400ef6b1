#pragma once
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

class ProjectileScript;

/// A cluster bomb's sub-munition: leaves in the bomb's direction, spread a little, and aims at the point
/// its path meets.
class ClusterSkeetScript : public engine::Behaviour {
public:
    float m_RandomSpread = 0.1f;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<ProjectileScript> m_Projectile;
    bool isDirectHit = false;
    int m_TraceMask = 0;

    void Awake() override;
    void OnSpawnedBy(engine::GameObject* bomb);

    /// Every layer but triggers and shots.
    static int SkeetTraceMask();
    /// `from` turned part of the way (`spread`) towards a random rotation.
    static engine::Quaternion Spread(const engine::Quaternion& from, float spread);
    /// The shot's forward at `speed`, plus the bomb's own velocity when it has a body.
    static engine::Vector3 LaunchVelocity(const engine::Transform* shot, const engine::GameObject* bomb,
                                          float speed);
};
