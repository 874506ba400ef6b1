/*
 * Moves an upright capsule by sweeping it through the physics world and sliding it along what it
 * hits. Move brings the world up to date, sweeps in passes, may drop the capsule onto the ground,
 * then writes the transform, the velocity and the controller's pose in the world. The flags
 * gathered on the way stay until the next Move, and isGrounded reads them.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(CharacterController) {
    CharacterController::Register(type);
}

void CharacterController::Register(TypeBuilder<CharacterController>& type) {
    type.Base<Collider>()
        .Field("radius", &CharacterController::m_radius)
        .Field("height", &CharacterController::m_height)
        .Field("slopeLimit", &CharacterController::m_slopeLimit)
        .Field("stepOffset", &CharacterController::m_stepOffset)
        .Field("skinWidth", &CharacterController::m_skinWidth)
        .Field("minMoveDistance", &CharacterController::m_minMoveDistance);
}

void CharacterController::SetRadius(float value) {
    m_radius = value;
    MarkShapeChanged();
}
void CharacterController::SetHeight(float value) {
    m_height = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& scale) const {
    // The capsule stands along Y, so only X and Z scale its radius.
    const float r = std::max(std::fabs(m_radius) * std::max(scale.x, scale.z), 1e-4f);
    const float cylinder = std::max(std::fabs(m_height) * scale.y - 2 * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

// Slope limit, step offset and skin width are left out: they steer Move but do not alter the
// shape.
void CharacterController::ShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {m_radius, m_height});
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // Cleared before both early returns, so a disabled controller or a tiny move reports None.
    m_flags = CollisionFlags::None;
    if (!isActiveAndEnabled()) return m_flags;
    if (motion.magnitude() < m_minMoveDistance) {
        m_velocity = Vector3::zero();
        return m_flags;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    Transform* t = transform();
    const Vector3 s = t->lossyScale();
    auto shape = BuildShape(Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)));
    const auto& capsule = static_cast<const btConvexShape&>(*shape);
    const float skin = std::max(m_skinWidth, 0.0f);
    const float groundCos = std::cos(std::clamp(m_slopeLimit, 0.0f, 90.0f) * 3.14159265f / 180.0f);

    const btVector3 start = ToBt(t->TransformPoint(m_center));
    btVector3 pos = start;
    btVector3 remaining = ToBt(motion);
    auto classify = [&](const btVector3& n) {
        // A slope limit of 60 degrees lowers this threshold to 0.5; limits of 45 or less leave it
        // at 0.7.
        if (n.y() >= std::min(groundCos, 0.7f))
            m_flags = m_flags | CollisionFlags::Below;
        else if (n.y() <= -0.7f)
            m_flags = m_flags | CollisionFlags::Above;
        else
            m_flags = m_flags | CollisionFlags::Sides;
    };
    // Sweep, stop a skin short of what is hit, slide along it; a few passes cover corners.
    for (int pass = 0; pass < 4; ++pass) {
        const btScalar len = remaining.length();
        if (len < btScalar(1e-6)) break;
        const btVector3 dir = remaining / len;
        const PhysicsWorld::SweepHit hit =
            world.SweepController(this, capsule, pos, pos + dir * (len + skin));
        if (!hit.hit) {
            pos += remaining;
            break;
        }
        // The sweep reached one skin past the move. With len 1, skin 0.08 and fraction 0.5, travel
        // is 0.54 - 0.08 = 0.46. A hit closer than the skin gives 0, not a step back.
        const btScalar travel = std::max<btScalar>(0, (len + skin) * hit.fraction - skin);
        pos += dir * std::min(travel, len);
        classify(hit.normal);
        const btVector3 rest = remaining - dir * std::min(travel, len);
        // Drops the part that goes into the surface: a rest of (1, -1, 0) on a normal of (0, 1, 0)
        // becomes (1, 0, 0).
        remaining = rest - hit.normal * rest.dot(hit.normal);
    }
    // Follow the ground down by up to the step offset, as walking over uneven ground does.
    if (motion.y <= 0 && (m_flags & CollisionFlags::Below) != CollisionFlags::Below && m_stepOffset > 0) {
        const btVector3 down(0, -(m_stepOffset + skin), 0);
        const PhysicsWorld::SweepHit hit = world.SweepController(this, capsule, pos, pos + down);
        if (hit.hit && hit.normal.y() >= std::min(groundCos, 0.7f)) {
            // Ends a skin above the ground: with offset 0.3, skin 0.08 and fraction 0.5 the
            // capsule sinks 0.19 - 0.08 = 0.11.
            pos += down * hit.fraction + btVector3(0, skin, 0);
            classify(hit.normal);
        }
    }
    const Vector3 moved = FromBt(pos - start);
    t->SetPosition(t->position() + moved);
    const float dt = Time::deltaTime();
    // A frame time of 0 gives zero velocity instead of a division by zero.
    m_velocity = dt > 0 ? moved / dt : Vector3::zero();
    world.UpdateControllerPose(this);
    return m_flags;
}

}  // namespace engine
