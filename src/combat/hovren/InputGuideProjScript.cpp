/*
 * Steers a projectile in flight by what the camera looks at. Each physics step first makes sure
 * the weapon controller is known, then checks that the firing weapon is still the selected one,
 * and only then looks for a target. The chosen vehicle is remembered between steps until the
 * component is disabled, and with a hard lock nothing is updated once it is set.
 */
#include "combat/hovren/InputGuideProjScript.h"

#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/weapons/ClusterSkeetScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::GameObject;
using engine::Vector3;

void InputGuideProjScript::Awake() {
    m_Projectile = GetComponent<ProjectileScript>();
    m_Raycaster = GameObject::Find("Raycaster");
    m_TargetMask = engine::LayerMask::GetMask({"TeamEnemy"});
    m_TraceMask = ClusterSkeetScript::SkeetTraceMask();
}

bool InputGuideProjScript::FiredByCurrentWeapon() const {
    auto* instigator = GetComponent<InstigatorScript>();
    GameObject* firing = instigator ? instigator->GetWeapon() : nullptr;
    GameObject* current = m_WeaponController->GetWeaponRef();
    // Weapons are matched by object name, not identity, so two weapon objects with equal names
    // count as the same one.
    return firing && current && firing->name() == current->name();
}

void InputGuideProjScript::FixedUpdate() {
    // The controller is found through the instigator, which may not be set yet, so this retries
    // every step. The return also protects FiredByCurrentWeapon, which uses m_WeaponController
    // without a null check.
    if (!m_WeaponController) {
        auto* instigator = GetComponent<InstigatorScript>();
        if (GameObject* hovren = instigator ? instigator->GetInstigator() : nullptr)
            m_WeaponController = hovren->GetComponent<PlayerWeaponControllerScript>();
        return;
    }
    if (FiredByCurrentWeapon()) Guide();
}

void InputGuideProjScript::Guide() {
    if (!m_MainCamera) {
        if (auto* cam = GameObject::FindWithTag("MainCamera")) m_MainCamera = cam->transform();
    }
    if (!m_MainCamera || !m_Raycaster || !m_Projectile) return;
    const Vector3 origin = m_Raycaster->transform()->position();
    const Vector3 forward = m_MainCamera->forward();
    const auto hits =
        engine::Physics::SphereCastAll(origin, MissileAutoLockRange, forward, 2500.0f, m_TargetMask);
    // With no enemy collider within MissileAutoLockRange of the view line, the projectile keeps
    // whatever target or point it already had.
    if (hits.empty()) return;
    if (m_ChosenTarget && m_hardLock) return;
    engine::RaycastHit aimHit;
    const bool aimed = engine::Physics::Raycast(origin, forward, aimHit, 2500.0f, m_TraceMask);
    // If the ray meets nothing, the point 2500 units along the view stands in, so candidates can
    // still be compared.
    const Vector3 aimPoint = aimed ? aimHit.point() : origin + forward * 2500.0f;
    if (!m_ChosenTarget) {
        float best = 0.0f;
        for (const auto& hit : hits) {
            GameObject* unit = hit.collider() ? hit.collider()->gameObject() : nullptr;
            if (!unit || !unit->CompareTag("Vehicle")) continue;
            const float d = Vector3::Distance(unit->transform()->position(), aimPoint);
            // The first vehicle is accepted whatever its distance, since best starts at 0 and
            // means nothing until then. With vehicles 12 and 8 units from the aim point, the first
            // is taken and the second replaces it.
            if (!m_ChosenTarget || d < best) {
                m_ChosenTarget = unit;
                best = d;
            }
        }
    }
    if (m_ChosenTarget) {
        m_Projectile->SetTarget(m_ChosenTarget.get());
    } else if (aimed) {
        // Reached when the sphere touched enemy colliders but none was tagged Vehicle. The
        // projectile then flies to the point under the view instead of to an object.
        m_Projectile->SetTarget(nullptr);
        m_Projectile->m_TargetPos = aimHit.point();
    }
}

ENGINE_COMPONENT(InputGuideProjScript) {
    type.Field("MissileAutoLockRange", &InputGuideProjScript::MissileAutoLockRange)
        .Field("m_hardLock", &InputGuideProjScript::m_hardLock);
}
