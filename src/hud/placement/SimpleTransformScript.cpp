#include "hud/placement/SimpleTransformScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

void SimpleTransformScript::Awake() {
    m_Transform = transform();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    if (auto* collider = GetComponent<engine::Collider>()) {
        m_hasCollider = true;
        m_ColliderHeight = collider->bounds().extents.y;
    }
    m_TraceMask = engine::LayerMask::GetMask({"Ground", "Default", "Building"});
}

void SimpleTransformScript::OnEnable() {
    const engine::Transform* t = transform();
    m_DefaultHeight = t->position().y;
    m_SteerPos = t->position() + t->forward();
}

bool SimpleTransformScript::FindGround(const Vector3& position, float& groundHeight) const {
    // Without a collider (not a supported set-up) the ray is that of a vehicle 10 units high.
    const float lift = m_hasCollider ? m_ColliderHeight : 5.0f;
    const float length = 2.1f * lift;
    const engine::RaycastHit* ground = nullptr;
    const auto hits =
        engine::Physics::RaycastAll(position + Vector3::up() * lift, Vector3::down(), length, m_TraceMask);
    for (const auto& hit : hits) {
        if (!hit.collider() || hit.collider()->gameObject() == gameObject()) continue;
        if (!ground || hit.distance() < ground->distance()) ground = &hit;
    }
    if (ground) groundHeight = ground->point().y;
    return ground != nullptr;
}

void SimpleTransformScript::LateUpdate() {
    if (m_isFlightDelayed) {
        m_flightWasDelayed = true;
        return;
    }
    engine::Transform* t = transform();
    if (m_flightWasDelayed) {
        // The rotor lifted (or lowered) the vehicle to its flight height: that is the height to keep.
        m_flightWasDelayed = false;
        m_DefaultHeight = t->position().y;
    }
    const float dt = engine::Time::deltaTime();
    Vector3 p = t->position();
    if (m_Gas > 0.0f) p = p + t->forward() * (m_Gas * GetMaxOrFollowSpeed() * dt);

    float groundHeight = 0.0f;
    if (!m_CanFly && !FindGround(p, groundHeight)) {
        if (m_Rigidbody || (m_Rigidbody = GetComponent<engine::Rigidbody>())) {
            m_Rigidbody->SetIsKinematic(false);
            if (m_Rigidbody->IsSleeping()) m_Rigidbody->WakeUp();
        }
        return;
    }
    if (m_Rigidbody || (m_Rigidbody = GetComponent<engine::Rigidbody>())) m_Rigidbody->SetIsKinematic(true);
    if (m_CanFly) {
        if (m_freezeHeight) p.y = m_DefaultHeight;
    } else if (!touchedGround || !m_hasCollider) {
        // Without a collider there is no half height to keep it up: it follows the ground every frame.
        p.y = groundHeight + m_ColliderHeight;
        touchedGround = true;
    }
    t->SetPosition(p);
    if (m_Gas > 0.0f) {
        Vector3 to = m_SteerPos - t->position();
        // A ground vehicle takes its height from the ground: it turns about the vertical only.
        if (!m_CanFly) to.y = 0.0f;
        if (to.sqrMagnitude() > 1e-8f)
            t->SetRotation(engine::Quaternion::RotateTowards(
                t->rotation(), engine::Quaternion::LookRotation(to), m_MaxTurnSpeed * dt));
    }
}

ENGINE_COMPONENT(SimpleTransformScript) {
    type.Field("m_MaxSpeed", &SimpleTransformScript::m_MaxSpeed)
        .Field("m_MaxTurnSpeed", &SimpleTransformScript::m_MaxTurnSpeed)
        .Field("m_FollowSpeed", &SimpleTransformScript::m_FollowSpeed)
        .Field("m_CanFly", &SimpleTransformScript::m_CanFly)
        .Field("m_freezeHeight", &SimpleTransformScript::m_freezeHeight)
        .Field("m_isFlightDelayed", &SimpleTransformScript::m_isFlightDelayed);
}
