#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A wheel: a ray along the object's down axis from `center`, `suspensionDistance` + `radius` long, tells
/// whether it touches the ground. It is no solid shape of its own; drive and steering values are held for the
/// game to read.
class WheelCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);
    float suspensionDistance() const { return m_suspensionDistance; }
    void SetSuspensionDistance(float value) { m_suspensionDistance = value; }
    float mass() const { return m_mass; }
    void SetMass(float value) { m_mass = value; }
    float motorTorque() const { return m_motorTorque; }
    void SetMotorTorque(float value) { m_motorTorque = value; }
    float brakeTorque() const { return m_brakeTorque; }
    void SetBrakeTorque(float value) { m_brakeTorque = value; }
    float steerAngle() const { return m_steerAngle; }
    void SetSteerAngle(float value) { m_steerAngle = value; }
    /// The wheel touched a solid collider at the last physics step.
    bool isGrounded() const { return m_grounded; }

    static void Register(TypeBuilder<WheelCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;
    bool isWheel() const override { return true; }

private:
    friend class PhysicsWorld;
    float m_radius = 0.5f;
    float m_suspensionDistance = 0.3f;
    float m_mass = 20.0f;
    float m_motorTorque = 0;
    float m_brakeTorque = 0;
    float m_steerAngle = 0;
    bool m_grounded = false;
};

}  // namespace engine
