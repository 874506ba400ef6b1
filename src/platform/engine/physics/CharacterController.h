#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

/// An upright capsule mover: Move slides it along solid colliders instead of through them. Triggers see it
/// like a kinematic body.
class CharacterController : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);
    float height() const { return m_height; }
    void SetHeight(float value);
    float slopeLimit() const { return m_slopeLimit; }
    void SetSlopeLimit(float value) { m_slopeLimit = value; }
    /// Height of ledges the mover climbs, and how far it follows the ground down.
    float stepOffset() const { return m_stepOffset; }
    void SetStepOffset(float value) { m_stepOffset = value; }
    float skinWidth() const { return m_skinWidth; }
    void SetSkinWidth(float value) { m_skinWidth = value; }
    float minMoveDistance() const { return m_minMoveDistance; }
    void SetMinMoveDistance(float value) { m_minMoveDistance = value; }

    /// Moves by `motion` (world space), stopping at and sliding along what it meets.
    CollisionFlags Move(const Vector3& motion);
    /// The last move touched something below.
    bool isGrounded() const { return (m_flags & CollisionFlags::Below) == CollisionFlags::Below; }
    CollisionFlags collisionFlags() const { return m_flags; }
    /// Distance covered by the last move per second of frame time.
    const Vector3& velocity() const { return m_velocity; }

    static void Register(TypeBuilder<CharacterController>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;
    bool followsRotation() const override { return false; }
    bool isController() const override { return true; }

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    float m_slopeLimit = 45.0f;
    float m_stepOffset = 0.3f;
    float m_skinWidth = 0.08f;
    float m_minMoveDistance = 0.001f;
    CollisionFlags m_flags = CollisionFlags::None;
    Vector3 m_velocity;
};

}  // namespace engine
