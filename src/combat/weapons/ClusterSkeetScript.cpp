/*
 * Launches one sub-munition from the bomb that released it. Awake caches the components and the
 * trace mask; OnSpawnedBy then sets rotation, velocity and target point, in that order, since each
 * depends on the one before. The static helpers hold the parts of the calculation that need no
 * instance.
 */
#include "combat/weapons/ClusterSkeetScript.h"

#include "combat/weapons/ProjectileScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Quaternion;
using engine::Vector3;

int ClusterSkeetScript::SkeetTraceMask() {
    return ~engine::LayerMask::GetMask({"Trigger", "TriggerProj", "TeamAllyProj", "TeamEnemyProj",
                                        "TeamHovrenProj", "CounterProj", "SAMProj", "SAMProjCountered"});
}

Quaternion ClusterSkeetScript::Spread(const Quaternion& from, float spread) {
    // No two rotations are more than 180 degrees apart, so a spread of 0.1 turns the heading by at
    // most 18 degrees.
    return Quaternion::Slerp(from, engine::Random::rotation(), spread);
}

Vector3 ClusterSkeetScript::LaunchVelocity(const engine::Transform* shot, const engine::GameObject* bomb,
                                           float speed) {
    Vector3 v = shot->forward() * speed;
    if (bomb)
        if (auto* body = bomb->GetComponent<engine::Rigidbody>()) v += body->velocity();
    return v;
}

void ClusterSkeetScript::Awake() {
    m_Transform = transform();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    m_Projectile = GetComponent<ProjectileScript>();
    m_TraceMask = SkeetTraceMask();
}

void ClusterSkeetScript::OnSpawnedBy(engine::GameObject* bomb) {
    if (!m_Projectile || !engine::IsPresent(bomb)) return;
    const Quaternion heading = bomb->transform()->rotation();
    // Must come before LaunchVelocity, which reads the shot's forward. A direct hit keeps the
    // bomb's exact heading.
    m_Transform->SetRotation(isDirectHit ? heading : Spread(heading, m_RandomSpread));
    const float speed = m_Projectile->m_InitialSpeed;
    // Each sub-munition a little slower than the next, so that they land spread along the path.
    const Vector3 v = LaunchVelocity(m_Transform.get(), bomb, speed).normalized() *
                      (speed * (1.0f - 0.15f * engine::Random::value()));
    if (m_Rigidbody) m_Rigidbody->SetVelocity(v);
    m_Projectile->InstantiateSpawnTemplates();
    engine::RaycastHit hit;
    // Traces along the velocity, which can differ from the shot's forward. If nothing is met
    // within 1000 units, the projectile keeps the target position it had.
    if (engine::Physics::Raycast(m_Transform->position(), v.normalized(), hit, 1000.0f, m_TraceMask))
        m_Projectile->m_TargetPos = hit.point();
}

ENGINE_COMPONENT(ClusterSkeetScript) {
    type.Field("m_RandomSpread", &ClusterSkeetScript::m_RandomSpread)
        .Field("isDirectHit", &ClusterSkeetScript::isDirectHit)
        .Method("OnSpawnedBy", &ClusterSkeetScript::OnSpawnedBy);
}
