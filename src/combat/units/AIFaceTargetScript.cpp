/*
 * Turns one part by a limited step per frame, depending on whether there is a target.
 * OnTargetAcquired and OnTargetLost set and clear the target; Update then looks straight at it,
 * aims with lead and axis factors, or brings the part back to rest. Each of these writes the
 * part's local rotation through RotateTowards, so m_FaceSpeed limits them all.
 */
#include "combat/units/AIFaceTargetScript.h"

#include "combat/units/AILead.h"
#include "combat/units/MockRigidBodyScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/physics/Rigidbody.h"

using engine::Quaternion;
using engine::Vector3;

void AIFaceTargetScript::Awake() {
    if (!m_TransformRef) m_TransformRef = transform();
}

void AIFaceTargetScript::OnTargetAcquired(engine::Object* target) {
    // The event passes a general Object; one that is not a Transform becomes null here and is
    // treated as no target.
    m_Target = dynamic_cast<engine::Transform*>(target);
    m_TargetRigidbody = m_Target ? m_Target->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    m_TargetMockRigidbody = m_Target ? m_Target->gameObject()->GetComponent<MockRigidBodyScript>() : nullptr;
}

void AIFaceTargetScript::OnTargetLost() {
    m_Target = {};
    m_TargetRigidbody = {};
    m_TargetMockRigidbody = {};
}

void AIFaceTargetScript::Update() {
    engine::Transform* part = m_TransformRef ? m_TransformRef.get() : transform();
    const float step = m_FaceSpeed * engine::Time::deltaTime();
    if (m_Target && m_LookAtTarget) {
        const Vector3 dir = m_Target->position() - transform()->position();
        // Two positions that coincide give no direction to look along, so the part keeps its
        // rotation for this frame.
        if (dir.sqrMagnitude() < 1e-12f) return;
        const Quaternion look = Quaternion::LookRotation(dir);
        part->SetLocalRotation(Quaternion::RotateTowards(part->localRotation(), look, step));
        // Designation waits until the turn is complete. While the part stays on target the event
        // is sent again on each frame.
        if (part->localRotation() == look) {
            auto* own = GetComponent<TypeInfoScript>();
            auto* targetType = m_Target->gameObject()->GetComponent<TypeInfoScript>();
            if (own && own->m_UnitType == TypeInfoScript::UnitType::SoldierCommondo && targetType &&
                targetType->m_LaserDesignateTarget)
                MessageManagerScript::LaserDesignatedEvent(m_Target.get());
        }
    } else if (m_Target) {
        Vector3 targetPos = m_Target->position();
        Vector3 partPos = part->position();
        // With a base transform both points are moved into its space, so the axis factors below
        // act on the base's axes instead of the world's.
        if (m_BaseTransformRef) {
            targetPos = m_BaseTransformRef->InverseTransformPoint(targetPos);
            partPos = m_BaseTransformRef->InverseTransformPoint(partPos);
        }
        Vector3 aim = targetPos - partPos;
        if (!m_LockOn) aim = aim + AILead::For(m_Target.get(), aim.magnitude(), m_LeadMagnitude);
        // The default factors 1, 0, 1 drop the height difference: (3, 4, 5) becomes (3, 0, 5), and
        // the part turns without pitching.
        aim = Vector3(aim.x * m_MultX, aim.y * m_MultY, aim.z * m_MultZ);
        // The factors can cancel the whole vector, for example with the target straight above, and
        // then there is no direction to turn to.
        if (aim.sqrMagnitude() > 1e-12f)
            part->SetLocalRotation(
                Quaternion::RotateTowards(part->localRotation(), Quaternion::LookRotation(aim), step));
    } else if (m_UseReturnPosition) {
        // Identity is the rest pose, in which the part is aligned with its parent.
        part->SetLocalRotation(
            Quaternion::RotateTowards(part->localRotation(), Quaternion::identity(), step));
    }
}

ENGINE_COMPONENT(AIFaceTargetScript) {
    type.Field("m_BaseTransformRef", &AIFaceTargetScript::m_BaseTransformRef)
        .Field("m_TransformRef", &AIFaceTargetScript::m_TransformRef)
        .Field("m_LeadMagnitude", &AIFaceTargetScript::m_LeadMagnitude)
        .Field("m_UseReturnPosition", &AIFaceTargetScript::m_UseReturnPosition)
        .Field("m_LookAtTarget", &AIFaceTargetScript::m_LookAtTarget)
        .Field("m_LockOn", &AIFaceTargetScript::m_LockOn)
        .Field("m_MultX", &AIFaceTargetScript::m_MultX)
        .Field("m_MultY", &AIFaceTargetScript::m_MultY)
        .Field("m_MultZ", &AIFaceTargetScript::m_MultZ)
        .Field("m_FaceSpeed", &AIFaceTargetScript::m_FaceSpeed)
        .Method("OnTargetAcquired", &AIFaceTargetScript::OnTargetAcquired)
        .Method("OnTargetLost", &AIFaceTargetScript::OnTargetLost);
}
