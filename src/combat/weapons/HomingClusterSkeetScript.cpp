/*
 * Launches a sub-munition and chooses what it homes on. Awake caches the components and masks that
 * the other methods read, so it has to run before OnSpawnedBy, which sets rotation and velocity
 * and then calls UpdateTargetPos. The choice is handed to the ProjectileScript on the same object;
 * without one, nothing here acts.
 */
#include "combat/weapons/HomingClusterSkeetScript.h"

#include "combat/weapons/ClusterSkeetScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

void HomingClusterSkeetScript::Awake() {
    m_Transform = transform();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    m_Projectile = GetComponent<ProjectileScript>();
    offsetVector = engine::Random::insideUnitSphere() * 15.0f;
    m_TargetTraceMask = engine::LayerMask::GetMask({"TeamEnemy"});
    m_TraceMask = ClusterSkeetScript::SkeetTraceMask();
}

void HomingClusterSkeetScript::OnSpawnedBy(engine::GameObject* bomb) {
    if (!m_Projectile || !engine::IsPresent(bomb)) return;
    m_Transform->SetRotation(ClusterSkeetScript::Spread(bomb->transform()->rotation(), m_RandomSpread));
    const float speed = m_Projectile->m_InitialSpeed;
    // Only the direction of the launch velocity is kept; the length becomes exactly
    // m_InitialSpeed. The body must have this velocity before UpdateTargetPos, which searches
    // along it.
    const Vector3 v = ClusterSkeetScript::LaunchVelocity(m_Transform.get(), bomb, speed).normalized() * speed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(v);
    UpdateTargetPos();
}

void HomingClusterSkeetScript::UpdateTargetPos() {
    if (!m_Projectile) return;
    const Vector3 origin = m_Transform->position();
    const Vector3 dir = m_Rigidbody ? m_Rigidbody->velocity().normalized() : m_Transform->forward();
    const auto hits = engine::Physics::SphereCastAll(origin, AutoLockRange, dir, 2500.0f, m_TargetTraceMask);
    if (!hits.empty()) {
        const auto& hit = hits[engine::Random::Range(0, static_cast<int>(hits.size()))];
        m_Projectile->SetTarget(hit.transform() ? hit.transform()->gameObject() : nullptr);
        // Goes halfway towards the offset, so far from the world origin the aim point lies at most
        // about 7.5 units from the hit.
        m_Projectile->m_TargetPos = Vector3::Slerp(hit.point(), hit.point() + offsetVector, 0.5f);
        return;
    }
    // No enemy in the swept path: aim at a fixed point instead. If this ray misses too, the
    // projectile keeps its earlier target.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, dir, hit, 2500.0f, m_TraceMask)) {
        m_Projectile->SetTarget(nullptr);
        m_Projectile->m_TargetPos = hit.point();
    }
}

ENGINE_COMPONENT(HomingClusterSkeetScript) {
    type.Field("m_RandomSpread", &HomingClusterSkeetScript::m_RandomSpread)
        .Field("AutoLockRange", &HomingClusterSkeetScript::AutoLockRange)
        .Method("OnSpawnedBy", &HomingClusterSkeetScript::OnSpawnedBy)
        .Method("UpdateTargetPos", &HomingClusterSkeetScript::UpdateTargetPos);
}
