/*
 * Moves a unit by writing its transform directly in LateUpdate, then drops a ground unit onto the
 * surface below it. Awake must have built the layer mask before the first ground ray. A set
 * m_isFlightDelayed skips both the move and the ground check.
 */
#include "hud/SimpleTransformScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

void SimpleTransformScript::Awake() {
    m_GroundMask = engine::LayerMask::GetMask({"Ground", "Default", "Building"});
}

void SimpleTransformScript::LateUpdate() {
    if (m_isFlightDelayed) return;
    engine::Transform* t = transform();
    t->SetPosition(t->position() +
                   t->forward() * (m_Gas * GetMaxOrFollowSpeed() * engine::Time::deltaTime()));
    if (!m_CanFly) KeepOnGround();
}

void SimpleTransformScript::KeepOnGround() {
    // Cast from a little above so that a unit that sank slightly into a slope still finds it.
    constexpr float kLift = 5.0f;
    engine::Transform* t = transform();
    const engine::RaycastHit* ground = nullptr;
    const auto hits = engine::Physics::RaycastAll(t->position() + Vector3::up() * kLift, Vector3::down(),
                                                  engine::Physics::Infinity, m_GroundMask);
    for (const auto& hit : hits) {
        // The ray starts above the unit and can strike its own collider, which would pin it to
        // itself.
        if (!hit.collider() || hit.collider()->gameObject() == gameObject()) continue;
        // Keeps the nearest hit without relying on the order of the results.
        if (!ground || hit.distance() < ground->distance()) ground = &hit;
    }
    if (ground) {
        Vector3 p = t->position();
        p.y = ground->point().y;
        t->SetPosition(p);
    } else if (auto* body = GetComponent<engine::Rigidbody>()) {
        // With no ground below, physics takes over and the unit can fall.
        body->SetIsKinematic(false);
    }
}

ENGINE_COMPONENT(SimpleTransformScript) {
    type.Field("m_MaxSpeed", &SimpleTransformScript::m_MaxSpeed)
        .Field("m_CanFly", &SimpleTransformScript::m_CanFly)
        .Field("m_freezeHeight", &SimpleTransformScript::m_freezeHeight)
        .Field("m_isFlightDelayed", &SimpleTransformScript::m_isFlightDelayed);
}
