/*
 * Swings a turret towards a led aim point and tilts its gun, a limited angle per frame. The target
 * arrives and leaves through the two message handlers; Update then asks AimPoint where to aim and
 * splits that direction into a heading for the turret root and a pitch for the gun. With no
 * target, the turret root can turn back to its rest rotation.
 */
#include "combat/units/AITurretControl.h"

#include <cmath>

#include "combat/units/AILead.h"
#include "combat/units/MockRigidBodyScript.h"
#include "engine/physics/Rigidbody.h"

using engine::Quaternion;
using engine::Vector3;

void AITurretControl::OnTargetAcquired(engine::Object* target) {
    m_Target = dynamic_cast<engine::Transform*>(target);
    m_TargetRigidbody = m_Target ? m_Target->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    m_TargetMockRigidbody = m_Target ? m_Target->gameObject()->GetComponent<MockRigidBodyScript>() : nullptr;
}

void AITurretControl::OnTargetLost() {
    m_Target = {};
    m_TargetRigidbody = {};
    m_TargetMockRigidbody = {};
}

Vector3 AITurretControl::AimPoint() const {
    if (!m_Target || !m_TurretRoot) return Vector3::zero();
    const float distance = Vector3::Distance(m_Target->position(), m_TurretRoot->position());
    // The movers are looked up again just when the target differs from the one they were cached
    // for; the cache is mutable because this method is const.
    if (m_LeadFor.get() != m_Target.get()) {
        m_LeadFor = m_Target;
        m_LeadBody = m_Target->gameObject()->GetComponent<engine::Rigidbody>();
        m_LeadMock = m_Target->gameObject()->GetComponent<MockRigidBodyScript>();
    }
    return m_Target->position() + AILead::For(m_Target.get(), m_LeadMock.get(), m_LeadBody.get(), distance,
                                              m_ShellVelocityMetersPerSec);
}

void AITurretControl::Update() {
    if (!m_TurretRoot) return;
    // The most degrees either part may turn this frame: 35 per second over 0.02 seconds is 0.7.
    const float step = m_TurretRotationSpeedDegreesPerSec * engine::Time::deltaTime();
    if (m_Target) {
        const Vector3 aim = AimPoint() - m_TurretRoot->position();
        if (aim.sqrMagnitude() < 1e-12f) return;
        const Vector3 flat(aim.x, 0.0f, aim.z);
        // A target straight above or below gives no heading, so the turret keeps the one it has
        // while the gun still pitches.
        if (flat.sqrMagnitude() > 1e-12f)
            m_TurretRoot->SetRotation(
                Quaternion::RotateTowards(m_TurretRoot->rotation(), Quaternion::LookRotation(flat), step));
        if (m_MainGunRoot) {
            // The whole level distance goes into z, which leaves pure pitch: an aim of (3, 5, 4)
            // becomes (0, 5, 5), 45 degrees up whatever the heading.
            const Vector3 pitch(0.0f, aim.y, std::sqrt(aim.x * aim.x + aim.z * aim.z));
            m_MainGunRoot->SetLocalRotation(Quaternion::RotateTowards(m_MainGunRoot->localRotation(),
                                                                      Quaternion::LookRotation(pitch), step));
        }
    } else if (m_UseReturnPosition) {
        m_TurretRoot->SetLocalRotation(
            Quaternion::RotateTowards(m_TurretRoot->localRotation(), Quaternion::identity(), step));
    }
}

ENGINE_COMPONENT(AITurretControl) {
    type.Field("m_TurretRoot", &AITurretControl::m_TurretRoot)
        .Field("m_MainGunRoot", &AITurretControl::m_MainGunRoot)
        .Field("m_ShellVelocityMetersPerSec", &AITurretControl::m_ShellVelocityMetersPerSec)
        .Field("m_UseReturnPosition", &AITurretControl::m_UseReturnPosition)
        .Field("m_TurretRotationSpeedDegreesPerSec", &AITurretControl::m_TurretRotationSpeedDegreesPerSec)
        .Field("max_elevation", &AITurretControl::max_elevation)
        .Field("max_gun_depression", &AITurretControl::max_gun_depression)
        .Method("OnTargetAcquired", &AITurretControl::OnTargetAcquired)
        .Method("OnTargetLost", &AITurretControl::OnTargetLost);
}
