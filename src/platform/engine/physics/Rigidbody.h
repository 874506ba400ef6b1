#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

/// A simulated body: the colliders on its object and descendants form its shape; each physics step moves
/// it and writes its pose back to the transform. Moving the transform in code moves the body there.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    void SetMass(float value);
    /// Linear damping per second: each step multiplies the velocity by (1 - drag * step).
    float drag() const { return m_drag; }
    void SetDrag(float value) { m_drag = value < 0 ? 0 : value; }
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float value) { m_angularDrag = value < 0 ? 0 : value; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body is moved only by its transform or MovePosition/MoveRotation; forces do nothing.
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return static_cast<RigidbodyConstraints>(m_constraints); }
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const;
    void SetFreezeRotation(bool value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    /// Centre of mass in the object's local space (by default the volume-weighted centre of its colliders).
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3(x, y, z), mode);
    }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `explosionPosition`: full `explosionForce` at the centre falling linearly to
    /// none at `explosionRadius` (a radius of 0 pushes with the full force at any distance). The upwards
    /// modifier lowers the explosion's centre for the direction, lifting the body.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// For kinematic bodies: reach this pose during the next physics step (pushing what is in the way).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    static void Register(TypeBuilder<Rigidbody>& type);

protected:
    void OnEnabledChanged(bool enabled) override;
    void OnRemoved() override;

private:
    friend class PhysicsWorld;
    BodyState& state() const;

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    int m_constraints = 0;
    mutable std::unique_ptr<BodyState> m_state;
};

}  // namespace engine
