/*
 * Turns the object's position, its collider size and the main camera's direction into aim points.
 * Start derives the minimum lead from the collider, and GetTrackPosition then relies on it.
 */
#include "combat/hovren/PlayerProjLeadScript.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"

using engine::Vector3;

Vector3 PlayerProjLeadScript::ColliderExtents() const {
    auto* collider = GetComponent<engine::Collider>();
    return collider ? collider->bounds().extents : Vector3::zero();
}

void PlayerProjLeadScript::Start() {
    // A collider overrides the value set in content: a z extent of 6 gives 3. Without one the
    // content value stays.
    if (GetComponent<engine::Collider>()) m_TargetDistance = ColliderExtents().z * 0.5f;
}

Vector3 PlayerProjLeadScript::GetRandomLeadOffset() const {
    const Vector3 extents = ColliderExtents();
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    // Maps 0..1 to -0.15..0.15 along the world axes: extents.x 4 with r1 = 1 gives 0.6.
    return Vector3::right() * ((0.3f * r1 - 0.15f) * extents.x) +
           Vector3::up() * ((0.3f * r2 - 0.15f) * extents.y);
}

Vector3 PlayerProjLeadScript::GetTrackPosition(const Vector3& projectilePosition) const {
    const Vector3 own = transform()->position();
    auto* cam = engine::Camera::main();
    const Vector3 forward = cam ? cam->transform()->forward() : transform()->forward();
    // The minimum keeps the point ahead as the missile closes in. With m_TargetDistance 3, a
    // missile 100 away gives 80, and one 2 away gives 3 rather than 1.6.
    return own + forward * std::max(0.8f * Vector3::Distance(projectilePosition, own), m_TargetDistance);
}

ENGINE_COMPONENT(PlayerProjLeadScript) {
    type.Field("m_TargetDistance", &PlayerProjLeadScript::m_TargetDistance);
}
